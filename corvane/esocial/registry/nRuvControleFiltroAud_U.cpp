#include "nRuvControleFiltroAud_U.h"

#include <algorithm>

#include "nRuvConstsAudIncidIRRF_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

iFiltroAssunto& TnRuvControleFiltroAud::ComandoConsulta(std::string comando) {
  comando_ = std::move(comando);
  return *this;
}

iFiltroAssunto& TnRuvControleFiltroAud::AdicionarObservador(iFiltroObservador& observador) {
  observadores_.push_back(&observador);
  return *this;
}

iFiltroAssunto& TnRuvControleFiltroAud::RemoverObservador(iFiltroObservador& observador) {
  std::erase(observadores_, &observador);
  return *this;
}

void TnRuvControleFiltroAud::Executar() {
  std::unique_ptr<TnClientDataSet> ds = ExecutarSQL(conexao_, comando_);
  TValorCards v;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    ++v.ATodos;
    const TnField& status = ds->FieldByName("STATUS");
    if (status.EhNulo()) continue;
    switch (static_cast<TnEstadoIRRF>(status.ComoInteger())) {
      case TnEstadoIRRF::tsAuditado: ++v.AAuditado; break;
      case TnEstadoIRRF::tsRevisar: ++v.ARevisar; break;
      case TnEstadoIRRF::tsRevisado: ++v.ARevisado; break;
      default: break;
    }
  }
  valorCards_ = v;
  for (iFiltroObservador* o : observadores_) o->AtualizarCards(v);
}

}  // namespace corvane
