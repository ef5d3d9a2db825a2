#pragma once
// The pages of a data module's one-row form: each page names its fields in
// the order they are laid out. The web client and the command line show the
// fields in the dataset's order, grouped by page, pinned ones on top.
#include <initializer_list>
#include <span>

namespace fw {

class TnDMClientDataSet;

struct TnPaginaCampos {
  const char* pagina;
  std::initializer_list<const char*> campos;
};

// Each field listed gets its page; the module's other fields none. Names
// the module does not have are passed over.
void DistribuirPaginas(TnDMClientDataSet& dm, std::span<const TnPaginaCampos> paginas);

// Every field shown (visible) that has no page yet gets this one, so that
// a form of pages leaves none of them out.
void DarPaginaAosDemais(TnDMClientDataSet& dm, const char* pagina);

// The fields pinned above the pages (they keep the dataset's order there).
void FixarCampos(TnDMClientDataSet& dm, std::initializer_list<const char*> campos);

}  // namespace fw
