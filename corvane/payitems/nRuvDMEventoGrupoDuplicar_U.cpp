#include "nRuvDMEventoGrupoDuplicar_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr const char* kTextoExcluirEventosDoGrupo =
    "DELETE FROM EVENTOGRUPODUPLICARDET WHERE CODIGOEVENTOGRUPO = :CODIGOEVENTOGRUPO";
constexpr const char* kTextoExcluirEventoDoGrupo =
    "DELETE FROM EVENTOGRUPODUPLICARDET WHERE CODIGOEVENTOGRUPO = :CODIGOEVENTOGRUPO AND CODIGOEVENTO = :CODIGOEVENTO";

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEventoGrupoDuplicar{
    .categoria = menu::kEventos,
    .caption = "Grupo de Eventos a Duplicar",
    .ordem = 90,
    .tabela = "EVENTOGRUPODUPLICAR",
    .sql = "SELECT T.* FROM EVENTOGRUPODUPLICAR T ORDER BY T.CODIGOEVENTOGRUPO",
    .separador = true};
constexpr TnFatosClasse kFatosConsultaEventoGrupoDuplicar =
    ConsultaDe(kFatosEventoGrupoDuplicar, {.categoria = menu::kConsultaEventos,
                                           .caption = "Grupo de Eventos a Duplicar",
                                           .ordem = 60,
                                           .direito = TnDireitoClasse::NaoControlado,
                                           .sql = "SELECT T.CODIGOEVENTOGRUPO, T.DESCRGRUPODUP "
                                                  "FROM EVENTOGRUPODUPLICAR T ORDER BY T.CODIGOEVENTOGRUPO"});

constexpr TnFatosClasse kFatosEventoGrupoDuplicarDet{
    .categoria = menu::kCadastros,
    .caption = kTituloEventosGrupoDuplicar,
    .ordem = 9,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMEventoGrupoDuplicar",
    .tabela = "EVENTOGRUPODUPLICARDET",
    .sql = "SELECT T.* FROM EVENTOGRUPODUPLICARDET T ORDER BY T.CODIGOEVENTOGRUPO, T.CODIGOEVENTO"};
constexpr TnFatosClasse kFatosConsultaEventoGrupoDuplicarDet =
    ConsultaDe(kFatosEventoGrupoDuplicarDet, {.categoria = menu::kConsultas,
                                              .caption = kTituloEventosGrupoDuplicar,
                                              .ordem = 9,
                                              .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- groups

void TnRuvDMEventoGrupoDuplicar::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe(
      {kClasseEventoGrupoDuplicarDet, "CODIGOEVENTOGRUPO", "CODIGOEVENTOGRUPO", Sufixo(), kTituloEventosGrupoDuplicar});
}

void TnRuvDMEventoGrupoDuplicar::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  CarimbarUsuarioEHora();
}

// Who saved the group last and when, on every save, whatever changed.
void TnRuvDMEventoGrupoDuplicar::CarimbarUsuarioEHora() {
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
  ds.FieldByName("DATAHORA").DefinirValor(TnDataHora::Agora());
}

// The group's pay items go in the group's own delete, in its transaction:
// those of a closed screen (the command line's) would otherwise stay behind
// and pass to the next group given the code.
void TnRuvDMEventoGrupoDuplicar::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                    bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete) return;
  const TnValor grupo = PegarValorDelta(delta, "CODIGOEVENTOGRUPO");
  if (grupo.EhNulo()) return;
  ExecutarSQLDireto(kTextoExcluirEventosDoGrupo, {{"CODIGOEVENTOGRUPO", grupo}});
}

// ---------------------------------------------------------------- the group's pay items

// A pay item deleted with its group is gone before the open screen's delete
// of it runs: deleting it is done when the row is not there.
void TnRuvDMEventoGrupoDuplicarDet::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind,
                                                                       bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete || aplicado) return;
  ExecutarSQLDireto(kTextoExcluirEventoDoGrupo, {{"CODIGOEVENTOGRUPO", PegarValorDelta(delta, "CODIGOEVENTOGRUPO")},
                                                 {"CODIGOEVENTO", PegarValorDelta(delta, "CODIGOEVENTO")}});
  aplicado = true;
}

// The pay-item lookup offers the company's pay items only.
void TnRuvDMEventoGrupoDuplicarDet::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOEVENTO")) filtro = TnEventoEmpresa().PegarFiltro(filtro);
}

void TnRuvDCEventoGrupoDuplicarDet::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Evento", "CODIGOEVENTOGRUPO;CODIGOEVENTO");
}

}  // namespace corvane

namespace nRuvDMEventoGrupoDuplicar_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEventoGrupoDuplicar>(corvane::kFatosEventoGrupoDuplicar),
    fw::Classe<corvane::TnRuvDCEventoGrupoDuplicar>(corvane::kFatosConsultaEventoGrupoDuplicar),
    fw::Classe<corvane::TnRuvDMEventoGrupoDuplicarDet>(corvane::kFatosEventoGrupoDuplicarDet),
    fw::Classe<corvane::TnRuvDCEventoGrupoDuplicarDet>(corvane::kFatosConsultaEventoGrupoDuplicarDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoGrupoDuplicar_U
