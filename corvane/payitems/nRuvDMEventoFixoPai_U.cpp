#include "nRuvDMEventoFixoPai_U.h"

#include "nRuvDMEventoFixo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegrasEventoVariavel_U.h"
#include "platform/payroll/rules/nRuvUtilPrevidenciaComplementar_U.h"
#include "platform/payroll/rules/nRuvUtilRubricaESocial_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

TnData Competencia(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? TnData() : f.ComoData();
}

}  // namespace

// ---------------------------------------------------------------- selection

std::string TnRuvDMEventoFixoPai::PegarVerificaSelecao() const { return kVerificaSelecaoEventoFixo; }

std::optional<std::string> TnRuvDMEventoFixoPai::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (auto aberta = CondicaoCompetFinalAberta(nome, alias)) return aberta;
  return TnRuvDMCadEventoBase::CondicaoSelecao(nome, alias);
}

void TnRuvDMEventoFixoPai::PrepararSQL(std::string& sql, TnParametros& parametros) {
  TnRuvDMCadEventoBase::PrepararSQL(sql, parametros);
  TiparCompetFinal(parametros);
}

// ---------------------------------------------------------------- saving

void TnRuvDMEventoFixoPai::ValidarDado() {
  TnRuvDMCadEventoBase::ValidarDado();
  regras_.ChecarEventoInativo();
  ChecarRubricaESocial();
  ChecarOutraEmpresaObra();
  regras_.ChecarPensao();
  regras_.ChecarCentroCustoPadrao();
  ChecarPrevidencia();
}

void TnRuvDMEventoFixoPai::ChecarRubricaESocial() {
  const TnField& final = nClientDataSet().FieldByName("COMPETFINAL");
  TnRuvUtilRubricaESocial(TnRuvTabConsultaRubrica::Evento, Inteiro("CODIGOEVENTO"),
                          Competencia(nClientDataSet(), "COMPETFINAL"), true, TnRuvTipoValidaRubrica::Lancamento)
      .ExecutarValidacaoVigenciaESocial(final.Rotulo());
}

// The works' allocation is looked for in the active period.
void TnRuvDMEventoFixoPai::ChecarOutraEmpresaObra() {
  payroll::ChecarOutraEmpresaObra(Inteiro("CODIGOEMPRESA"), InteiroPublicado("gCodigoPerCalculo"),
                             Inteiro("CODIGOFUNCCONTR"), Inteiro("CODIGOOUTEMP"));
}

void TnRuvDMEventoFixoPai::ChecarPrevidencia() {
  const TnClientDataSet& ds = nClientDataSet();
  TnRuvUtilPrevidenciaComplementar()
      .CodigoEmpresa(Inteiro("CODIGOEMPRESA"))
      .CodigoFuncContr(Inteiro("CODIGOFUNCCONTR"))
      .CompetenciaInicial(Competencia(ds, "COMPETINICIAL"))
      .CompetenciaFinal(Competencia(ds, "COMPETFINAL"))
      .Evento(Inteiro("CODIGOEVENTO"))
      .Modo(kModoPrevLancamentos)
      .ValidarCadastroEvento();
}

}  // namespace corvane
