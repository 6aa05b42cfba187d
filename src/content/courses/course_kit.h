// What courses of every type are made with: their meshes, arrows, gantries and checkpoints.
#pragma once

#include "content/courses/driving_line.h"
#include "platform/render/mesh_renderer.h"

namespace content {

/// A child that shows the mesh in its vertex colours.
MeshRenderer& AddLook(GameObject& parent, MeshPtr mesh, Shading shading = Shading::kLit);
/// The same with a glow of its own, which keeps it readable at night.
void AddGlowingLook(GameObject& parent, MeshPtr mesh);
/// The same, unlit, for paint on the ground: it reads as well by night as by day.
void AddPaint(GameObject& parent, MeshPtr mesh);
/// Shows the way on the minimap.
void AddMapLine(GameObject& parent, const Path& path, Color color);
/// A child that makes the mesh solid.
void AddSolid(GameObject& parent, MeshPtr mesh);

/// A chevron that lies around the origin and points along +z.
void DrawChevron(MeshBuilder& b, float width);
/// Chevrons on the ground along a line's path, one for every `every` points.
void DrawArrows(MeshBuilder& b, const Path& path, int every, float width);
/// A chequered band across the ground at `pose`.
void DrawChequers(MeshBuilder& b, const Pose& pose, float width);
/// Two towers with a lettered banner between them, read by a driver who faces as `pose` does.
void AddGantry(GameObject& parent, const Pose& pose, float width, const std::string& text,
               Color color);

/// Gives the course its start, its checkpoints and its line.
DrivingLine& Mark(GameObject& root, const Pose& start, const std::vector<Pose>& checkpoints,
                  Line line, bool loop = false);

}  // namespace content
