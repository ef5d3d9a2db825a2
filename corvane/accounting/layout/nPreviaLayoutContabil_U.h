#pragma once
// The preview of an accounting export layout: for each section whose
// template is filled, its caption and one sample line, each field rendered
// from its token's sample value with the layout's rules (padding, quotes cut
// to the size, size 0 empty and -1 whole, the alignment, dates and
// competences formatted). Decimals, decimal symbol, mask, date separator,
// null text and credit prefix are the export's, not the preview's.
#include <array>
#include <string>
#include <vector>

#include "nCampoLayoutContabil_U.h"

namespace corvane {

struct TnSecaoPrevia {
  std::string legenda;  // "Cabeçalho Arquivo", ...
  std::string linha;
};

// The sample a token stands for in the preview; empty for a name unknown.
std::string AmostraToken(std::string_view nome);
// One field of a line.
std::string RenderizarCampoPrevia(const TConfigCampoLayoutContabil& campo, int tipoArquivo);
// The sections of the six templates (captions, templates; in file order)
// for the file type and delimiter ("~": none).
std::vector<TnSecaoPrevia> MontarPrevia(const std::array<std::string, 6>& legendas,
                                        const std::array<std::string, 6>& modelos, int tipoArquivo,
                                        const std::string& delimitador);
// The preview as text: sections apart by an empty line, each caption and ":".
std::string TextoPrevia(const std::vector<TnSecaoPrevia>& secoes);

}  // namespace corvane
