#include "nRuvDMEventoVariavelEve_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEventoVariavelEve{
    .categoria = menu::kEventosVariaveis,
    .caption = "Eventos Variáveis por Evento",
    .ordem = 30,
    .tabela = "EVENTOVARIAVEL",
    .sql = "SELECT T.* FROM EVENTOVARIAVEL T ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.SEQ, T.CODIGOFUNCCONTR"};

}  // namespace

void TnRuvDMEventoVariavelEve::MostrarBuscarUltimoValor() {
  const TnField* periodo = nClientDataSet().FindField("CODIGOPERCALCULO");
  const bool comPeriodo = TemLinha() && periodo && !periodo->EhNulo();
  const int tipo = comPeriodo ? TipoCalculo(periodo->ComoInteger()) : 0;
  EdVisibleField("BUSCARULTVALORCALC", tipo == 7 || tipo == 9);
}

void TnRuvDMEventoVariavelEve::ConfigurarCampo(TnField* campo) {
  TnRuvDMCadEventoBase::ConfigurarCampo(campo);
  if (!campo || IguaisSemCaixa(campo->Nome(), "BUSCARULTVALORCALC") || IguaisSemCaixa(campo->Nome(), "CODIGOPERCALCULO"))
    MostrarBuscarUltimoValor();
}

void TnRuvDMEventoVariavelEve::nClientDataSetAfterScroll() {
  TnRuvDMCadEventoBase::nClientDataSetAfterScroll();
  MostrarBuscarUltimoValor();
}

void TnRuvDMEventoVariavelEve::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCadEventoBase::ConfigurarAutoValor(campo);
  if (campo) return;
  TnField& buscar = nClientDataSet().FieldByName("BUSCARULTVALORCALC");
  if (buscar.EhNulo() || ApararEspacos(buscar.ComoString()).empty()) buscar.DefinirValor("0");
}

void TnRuvDMEventoVariavelEve::ValidarDado() {
  TnRuvDMCadEventoBase::ValidarDado();
  regras_.ChecarEventoInativo();
  regras_.ChecarRubricaESocialNaCompetencia(CompetenciaDaLinha());
  regras_.ChecarCentroCustoPadrao();
  regras_.ChecarPensao();
  regras_.ChecarPrevidenciaNaCompetencia(CompetenciaDaLinha());
  ConfirmarPeriodoSuperior();
}

}  // namespace corvane

namespace nRuvDMEventoVariavelEve_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDMEventoVariavelEve>(corvane::kFatosEventoVariavelEve));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoVariavelEve_U
