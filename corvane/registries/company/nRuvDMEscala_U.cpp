#include "nRuvDMEscala_U.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesConsultaFolha_U.h"
#include "nRuvDMFaixaBase_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr const char* kGlobalHoraCent = "gHoraCent";
constexpr int kDiasCargaDiaria = 30;
constexpr std::int16_t kTabelaFeriadoFilial = 2;
constexpr const char* kRegimeRevezamentoPadrao = "NA";

// The stored daily load is not a column the screen writes: it is computed
// (CARGAHORDIARIA below) and written with the row.
constexpr const char* kTextoEscala =
    "SELECT T.CODIGOESCALA, T.DESCRESCALA, T.TURNO, T.CARGAHORMENSAL, T.CARGAHORSEMANAL, T.TABELAFERIADO, "
    "T.CODIGOTABFERIADO, T.HORARIOVARIAVEL, T.REGIMEREVEZPPP, T.OBSERVESCALA, T.CODIGOSELECAO, T.ORIGEMDADO, "
    "T.CODIGOUSUARIO, T.DATAHORALCTO FROM ESCALA T ORDER BY T.CODIGOESCALA";

bool HoraCentesimal() { return ApararEspacos(PegarValorExternalVar(kGlobalHoraCent)) == "1"; }

std::string TresDigitos(std::int64_t v) {
  std::string t = std::to_string(v);
  return t.size() < 3 ? std::string(3 - t.size(), '0') + t : t;
}

}  // namespace

std::int64_t CargaDiariaArredondada(std::int64_t cargaMensal) {
  return DividirCargaHoraria(cargaMensal, kDiasCargaDiaria);
}

double CargaDiariaExata(std::int64_t cargaMensal) {
  return static_cast<double>(cargaMensal) / kDiasCargaDiaria;
}

std::string TextoMinutosEmHoras(std::int64_t minutos, bool centesimal) {
  const bool negativo = minutos < 0;
  const std::int64_t m = negativo ? -minutos : minutos;
  std::string fracao;
  if (centesimal) {
    // Hundredths of an hour, rounded as the minutes are.
    const std::int64_t centesimos = DividirCargaHoraria(m % 60 * 100, 60);
    fracao = "," + std::string(centesimos < 10 ? "0" : "") + std::to_string(centesimos);
  } else {
    fracao = ":" + std::string(m % 60 < 10 ? "0" : "") + std::to_string(m % 60);
  }
  return (negativo ? "-" : "") + TresDigitos(m / 60) + fracao;
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEscala{.categoria = menu::kHorarios,
                                     .caption = "Escalas",
                                     .ordem = 20,
                                     .tabela = "ESCALA",
                                     .sql = kTextoEscala};
// The lookup of every host, whatever modules it runs.
constexpr TnFatosClasse kFatosConsultaEscala = [] {
  TnFatosClasse fatos = ConsultaDe(
      kFatosEscala, {.categoria = menu::kConsultaHorarios,
                     .caption = "Escala de Horário",
                     .ordem = 20,
                     .direito = TnDireitoClasse::NaoControlado,
                     .sql = "SELECT T.CODIGOESCALA, T.DESCRESCALA, T.TURNO, T.CARGAHORMENSAL, T.CARGAHORSEMANAL, "
                            "T.CARGAHORDIARIA, T.OBSERVESCALA FROM ESCALA T ORDER BY T.CODIGOESCALA"});
  fatos.modulo = 0;
  return fatos;
}();
}  // namespace

// ---------------------------------------------------------------- life cycle

// The shown daily load is there from the first open, which comes before the hooks.
void TnRuvDMEscala::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.FindField("CARGAHORDIARIA"))
    ds.AdicionarCampo("CARGAHORDIARIA", {TnTipoCampo::String, 10}, TnFieldKind::fkCalculated);
}

void TnRuvDMEscala::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  AddInfoDetalhe({"TnRuvDMEscalaDetalhe", "CODIGOESCALA", "CODIGOESCALA", "", "Detalhe da Escala de Horários"});
  EdEnabledField("CARGAHORDIARIA", false);
  // Never typed: always the monthly load's fifth.
  GetDefinicao("CARGAHORSEMANAL").SetForcarValor(true);
  // The first open ran before the hooks: its rows have no daily load yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

void TnRuvDMEscala::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("TABELAFERIADO").DefinirValor(kTabelaFeriadoFilial);
  ds.FieldByName("REGIMEREVEZPPP").DefinirValor(kRegimeRevezamentoPadrao);
  ChecarConfigurarAutoValor(ds.FieldByName("CARGAHORMENSAL"));
}

void TnRuvDMEscala::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (IguaisSemCaixa(campo.Nome(), "CARGAHORMENSAL")) ChecarConfigurarAutoValor(campo);
}

// Who typed the row and when (the weekly load is its field's value expression).
void TnRuvDMEscala::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  // Without a signed-in user (the command line), user 0.
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(TemContexto() ? std::max(Contexto().CodigoUsuario(), 0) : 0);
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  if (!Importacao()) MarcarOrigemDigitada(ds);
}

void TnRuvDMEscala::nClientDataSetCalcFields() {
  TnDMClientDataSet::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  const TnField& mensal = ds.FieldByName("CARGAHORMENSAL");
  const std::int64_t minutos = mensal.EhNulo() ? 0 : mensal.ComoInt64();
  ds.FieldByName("CARGAHORDIARIA")
      .DefinirValor(minutos == 0 ? std::string("0")
                                 : TextoMinutosEmHoras(CargaDiariaArredondada(minutos), HoraCentesimal()));
}

// Only selections of the scales' kind.
void TnRuvDMEscala::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOSELECAO")) filtro = "TIPOSELECAO = " + std::to_string(kTipoSelecaoEscala);
}

std::string TnRuvDMEscala::PegarJsonConfigExtra() const {
  return nlohmann::json{{"HoraCent", PegarValorExternalVar(kGlobalHoraCent)}}.dump();
}

// ---------------------------------------------------------------- saving

// Written with the row, inside the save's transaction: a failure leaves
// neither the row nor its load.
void TnRuvDMEscala::nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  TnDMClientDataSet::nDataSetProviderAfterUpdateRecord(delta, kind);
  if (kind != TnUpdateKind::ukDelete && !Importacao()) GravarCargaDiaria(delta);
}

void TnRuvDMEscala::GravarCargaDiaria(const TnDelta& delta) {
  const TnValor codigo = PegarValorDelta(delta, "CODIGOESCALA");
  const TnValor mensal = PegarValorDelta(delta, "CARGAHORMENSAL");
  if (codigo.EhNulo() || codigo.ComoInteger() == 0 || mensal.EhNulo() || mensal.ComoInt64() == 0) return;
  try {
    ExecutarSQLDireto("UPDATE ESCALA SET CARGAHORDIARIA = :CARGA WHERE CODIGOESCALA = :CODIGOESCALA",
                      {{"CARGA", TnValor(CargaDiariaExata(mensal.ComoInt64()))}, {"CODIGOESCALA", codigo}});
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(kMsgFalhaCargaDiaria) + e.what());
  }
}

void TnRuvDCEscala::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  nClientDataSet().AddIndex("Descrição", "DESCRESCALA");
}

}  // namespace corvane

namespace nRuvDMEscala_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = payroll::RegistrarFuncoesConsultaFolha},
                                   fw::Classe<corvane::TnRuvDMEscala>(corvane::kFatosEscala),
                                   fw::Classe<corvane::TnRuvDCEscala>(corvane::kFatosConsultaEscala));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEscala_U
