#include "nDMDetalheEvento_U.h"

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr const char* kTextoEventoDoDetalhe =
    "SELECT E.REFEREVENTO, E.CODIGOPROCED, E.CODIGOESTRUT FROM EVENTO E WHERE E.CODIGOEVENTO = :CODIGOEVENTO";

TnEventoDoDetalhe LerCampos(const TnClientDataSet& ds) {
  return {.achado = true,
          .referEvento = InteiroOuZero(ds.FieldByName("REFEREVENTO")),
          .codigoProced = InteiroOuZero(ds.FieldByName("CODIGOPROCED")),
          .codigoEstrut = std::string(ApararEspacos(ds.FieldByName("CODIGOESTRUT").ComoString()))};
}

}  // namespace

void TnDMDetalheEvento::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  GravarVersaoEvento();
}

void TnDMDetalheEvento::ChecarCodigo(std::string_view campo, const char* mensagem) const {
  if (InteiroOuZero(nClientDataSet().FieldByName(campo)) < 1) throw EnField(std::string(campo), mensagem);
}

TnEventoDoDetalhe TnDMDetalheEvento::EventoDoDetalhe(std::string_view campoCodigo) const {
  const TnField& codigo = nClientDataSet().FieldByName(campoCodigo);
  if (codigo.EhNulo()) return {};
  if (const TnDMClientDataSet* mestre = DmMaster(); mestre && IguaisSemCaixa(mestre->TabelaPrincipal(), "EVENTO")) {
    const TnClientDataSet& ds = mestre->nClientDataSet();
    const bool temLinha = ds.State() == TnDataSetState::dsInsert || (ds.Active() && !ds.IsEmpty());
    if (temLinha && !ds.FieldByName("CODIGOEVENTO").EhNulo() &&
        ds.FieldByName("CODIGOEVENTO").ComoInteger() == codigo.ComoInteger())
      return LerCampos(ds);
  }
  auto evento = ExecutarSQL(kTextoEventoDoDetalhe, {{"CODIGOEVENTO", codigo.Valor()}});
  TnEventoDoDetalhe lido = evento->IsEmpty() ? TnEventoDoDetalhe{} : LerCampos(*evento);
  DestruirSQL(evento);
  return lido;
}

}  // namespace corvane
