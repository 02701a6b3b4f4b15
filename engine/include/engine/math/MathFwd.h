/*
 * Forward-declares the math types for headers needing only pointers or references.
 */
#pragma once

namespace engine {
struct Mathf;
struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Matrix4x4;
struct Color;
struct Color32;
struct Rect;
struct Bounds;
struct Ray;
struct Plane;
class Random;
struct RandomState;
}  // namespace engine
