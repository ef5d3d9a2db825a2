#pragma once
// The element tree of an event's official layout (the XSD files under
// PastaEsquemas()): what the event's XML may hold, element by element,
// read from the schema itself so that it follows the layout version.
//
//   TnNoEstruturaXml raiz = LerEstruturaLeiaute(EsquemaDoEvento("S-3000", "evtExclusao", eSocial, "S_01_03_00"));
//   TextoEstruturaXml(raiz);  // "eSocial\n  evtExclusao\n    ideEvento\n ..."
#include <string>
#include <string_view>
#include <vector>

#include "nCatalogoEventos_U.h"

namespace bookkeeping {

struct TnNoEstruturaXml {
  std::string nome;
  std::vector<TnNoEstruturaXml> filhos;
};

// The layout file of an event: the eSocial event element's file of the
// version's folder, or the EFD-Reinf file named by the event code (the
// earliest release of the version). Empty when the reference has none.
std::string EsquemaDoEvento(std::string_view codigo, std::string_view raizXML, TnEscrituracao escrituracao,
                            std::string_view versaoLeiaute);

// The tree from the layout's first top-level element, named types and the
// files it includes resolved. EnValidacaoXML when the file cannot be read.
TnNoEstruturaXml LerEstruturaLeiaute(const std::string& caminhoEsquema);

// One element a line, two blanks of indentation per level.
std::string TextoEstruturaXml(const TnNoEstruturaXml& raiz);

}  // namespace bookkeeping
