#pragma once

namespace tamrik {

// The segments of the alphanumeric displays in their own order: segment i is bit i of a Lit,
// which is also the sequential wiring of the published ASCII fonts and the 14-segment
// backpacks, the decimal point last. The names are the datasheets'.
//
// Fourteen segments:             Sixteen segments:
//    ---A---                        -A1- -A2-
//   |\  |  /|                      |\    |    /|
//   F H J K B                      F  H  J  K  B
//   |  \|/  |                      |   \ | /   |
//    -G1-G2-                        -G1- -G2-
//   |  /|\  |                      |   / | \   |
//   E L M N C                      E  L  M  N  C
//   |/  |  \|                      |/    |    \|
//    ---D---  DP                    -D1- -D2-  DP
//
// H J K are the upper diagonal, vertical and diagonal from left to right, L M N the lower
// ones; the split bars have 1 on the left and 2 on the right. Sixteen segments go round the
// outside clockwise from the top's left half (A1 A2 B C D2 D1 E F), then round the inside
// clockwise from the upper-left diagonal (H J K G2 N M L G1), as the published fonts number them.
enum class Segment14 { A, B, C, D, E, F, G1, G2, H, J, K, L, M, N, DP };
enum class Segment16 { A1, A2, B, C, D2, D1, E, F, H, J, K, G2, N, M, L, G1, DP };

} // namespace tamrik
