#include "nPaginasCampos_U.h"

#include "nDMClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"

namespace fw {

void DistribuirPaginas(TnDMClientDataSet& dm, std::span<const TnPaginaCampos> paginas) {
  const TnClientDataSet& ds = dm.nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (dm.TemDefinicao(ds.Fields(i).Nome())) dm.GetDefinicao(ds.Fields(i).Nome()).SetNomePage({});
  for (const TnPaginaCampos& pagina : paginas)
    for (const char* nome : pagina.campos)
      if (dm.TemDefinicao(nome)) dm.GetDefinicao(nome).SetNomePage(pagina.pagina);
}

void DarPaginaAosDemais(TnDMClientDataSet& dm, const char* pagina) {
  const TnClientDataSet& ds = dm.nClientDataSet();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TnField& f = ds.Fields(i);
    if (!f.Visible || !dm.TemDefinicao(f.Nome())) continue;
    TnFieldDefinicao& def = dm.GetDefinicao(f.Nome());
    if (def.NomePage().empty()) def.SetNomePage(pagina);
  }
}

void FixarCampos(TnDMClientDataSet& dm, std::initializer_list<const char*> campos) {
  for (const char* nome : campos)
    if (dm.TemDefinicao(nome)) dm.GetDefinicao(nome).SetFixado(true);
}

}  // namespace fw
