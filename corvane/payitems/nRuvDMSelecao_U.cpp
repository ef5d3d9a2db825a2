#include "nRuvDMSelecao_U.h"

#include <stdexcept>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nDeltaDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// ---------------------------------------------------------------- member statements

// A row of the kind's members that refers to the selection. The
// organisation chart and the other companies keep no selection in this
// system: no member of theirs can refer to one, and their statements say so.
constexpr const char* kTextoFuncSelecao01 =
    "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR FROM FUNCSELECAO T WHERE T.CODIGOSELECAO = :CODIGOSELECAO";
constexpr const char* kTextoEmpresaSelecao01 =
    "SELECT T.CODIGOEMPRESA, T.SEQ FROM EMPRESASELECAO T WHERE T.CODIGOSELECAO = :CODIGOSELECAO";
constexpr const char* kTextoSindSelecao01 =
    "SELECT T.CODIGOSIND, T.SEQ FROM SINDSELECAO T WHERE T.CODIGOSELECAO = :CODIGOSELECAO";
constexpr const char* kTextoCargo01 = "SELECT T.CODIGOCARGO FROM CARGO T WHERE T.CODIGOSELECAO = :CODIGOSELECAO";
constexpr const char* kTextoSemMembros =
    "SELECT S.CODIGOSELECAO FROM SELECAO S WHERE S.CODIGOSELECAO = :CODIGOSELECAO AND 1 = 0";
constexpr const char* kTextoEscalaSelecao01 =
    "SELECT T.CODIGOESCALA FROM ESCALA T WHERE T.CODIGOSELECAO = :CODIGOSELECAO";
constexpr const char* kTextoEventoSelecao01 =
    "SELECT T.CODIGOEVENTO, T.TIPOSELECAO FROM EVENTOSELECAO T ORDER BY T.CODIGOEVENTO, T.TIPOSELECAO";

constexpr const char* kStatementsPorTipo[] = {kSQLFuncSelecao01,  kSQLEmpresaSelecao01,     kSQLSindSelecao01,
                                              kSQLCargo01,        kSQLOrganogramaSelecao01, kSQLOutraEmpresaSelecao01,
                                              kSQLEscalaSelecao01};

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosSelecao{.categoria = menu::kOutros,
                                      .caption = "Seleções",
                                      .ordem = 70,
                                      .tabela = "SELECAO",
                                      .sql = "SELECT T.* FROM SELECAO T ORDER BY T.CODIGOSELECAO"};
constexpr TnFatosClasse kFatosConsultaSelecao = ConsultaDe(kFatosSelecao);
constexpr TnFatosClasse kFatosConsultaSelecaoEmpresa =
    ConsultaDe(kFatosSelecao, {.sql = "SELECT T.* FROM SELECAO T WHERE T.TIPOSELECAO = 2 ORDER BY T.CODIGOSELECAO"});

// ---------------------------------------------------------------- expression function

TnValor PegaTipoSelecao(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0)) return {};
  const std::optional<int> tipo = PegarTipoSelecao(static_cast<int>(ArgInteiro(args, 0)));
  return tipo ? TnValor(static_cast<std::int16_t>(*tipo)) : TnValor();
}

void AoIniciarSelecao() { FieldExpressionFunctions().RegisterFunction(kFuncaoPegaTipoSelecao, PegaTipoSelecao); }
void AoFinalizarSelecao() { FieldExpressionFunctions().UnregisterFunction(kFuncaoPegaTipoSelecao); }

}  // namespace

std::string SQLMembrosSelecao(TnTipoSelecao tipo) {
  if (!TnTipoSelecaoEnum::EhValido(tipo)) return {};
  return kStatementsPorTipo[static_cast<int>(tipo)];
}

std::optional<int> PegarTipoSelecao(int codigoSelecao) {
  const TnValor tipo =
      PegarValorCampo("SELECAO", "TIPOSELECAO", "CODIGOSELECAO = :CODIGOSELECAO", {{"CODIGOSELECAO", codigoSelecao}});
  if (tipo.EhNulo()) return std::nullopt;
  return tipo.ComoInteger();
}

std::string MensagemMembrosUtilizamSelecao(TnTipoSelecao tipo) {
  std::string texto = kMsgMembrosUtilizamSelecao;
  static constexpr std::string_view kMarca = "%0:s";
  texto.replace(texto.find(kMarca), kMarca.size(), TnTipoSelecaoEnum::GetDescription(tipo));
  return texto;
}

bool SelecaoUsadaNoEvento(int codigoSelecao) {
  return !PegarValorCampo("EVENTOSELECAO", "CODIGOEVENTO", "CODIGOSELECAO = :CODIGOSELECAO",
                          {{"CODIGOSELECAO", codigoSelecao}})
              .EhNulo();
}

// ---------------------------------------------------------------- configuration

void TnRuvDMSelecao::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  CorrigirDisplayLabel("CONSIDERAR");
}

// ---------------------------------------------------------------- checks

void TnRuvDMSelecao::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarMembrosDoTipoAnterior();
}

// A saved selection whose kind is being changed keeps no member of the kind
// it had.
void TnRuvDMSelecao::ChecarMembrosDoTipoAnterior() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit) return;
  const TnField& tipo = ds.FieldByName("TIPOSELECAO");
  const TnValor anterior = tipo.OldValue();
  if (anterior.EhNulo() || tipo.Valor() == anterior) return;
  const TnTipoSelecao tipoAnterior = TnTipoSelecaoEnum::ValueToEnum(anterior.ComoInteger());
  const std::string statement = SQLMembrosSelecao(tipoAnterior);
  if (statement.empty()) return;  // a kind of no members
  const auto membros =
      ExecutarSQL(Contexto().Conexao(), statement, {{"CODIGOSELECAO", ds.FieldByName("CODIGOSELECAO").Valor()}}, 1);
  if (membros->RecordCount() > 0) throw std::runtime_error(MensagemMembrosUtilizamSelecao(tipoAnterior));
}

// Pay items considering the selection keep it of the kind they were given,
// and keep it.
void TnRuvDMSelecao::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  const int codigo = delta.IndiceCampo("CODIGOSELECAO");
  if (codigo < 0) return;
  if (kind == TnUpdateKind::ukModify) {
    const int tipo = delta.IndiceCampo("TIPOSELECAO");
    if (tipo < 0 || !delta.Alterado(tipo) || delta.OldValue(tipo) == delta.NewValue(tipo)) return;
    const TnValor antigo = delta.OldValue(codigo);
    if (!antigo.EhNulo() && SelecaoUsadaNoEvento(antigo.ComoInteger()))
      throw std::runtime_error(kMsgEventosUtilizamSelecao);
  } else if (kind == TnUpdateKind::ukDelete) {
    const TnValor selecao = PegarValorDelta(delta, "CODIGOSELECAO");
    if (!selecao.EhNulo() && SelecaoUsadaNoEvento(selecao.ComoInteger()))
      throw std::runtime_error(kMsgEventosUtilizamSelecao);
  }
}

}  // namespace corvane

namespace nRuvDMSelecao_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncSelecao01, corvane::kTextoFuncSelecao01},
                                             {corvane::kSQLEmpresaSelecao01, corvane::kTextoEmpresaSelecao01},
                                             {corvane::kSQLSindSelecao01, corvane::kTextoSindSelecao01},
                                             {corvane::kSQLCargo01, corvane::kTextoCargo01},
                                             {corvane::kSQLOrganogramaSelecao01, corvane::kTextoSemMembros},
                                             {corvane::kSQLOutraEmpresaSelecao01, corvane::kTextoSemMembros},
                                             {corvane::kSQLEscalaSelecao01, corvane::kTextoEscalaSelecao01},
                                             {corvane::kSQLEventoSelecao01, corvane::kTextoEventoSelecao01}},
                                    .aoIniciar = corvane::AoIniciarSelecao,
                                    .aoFinalizar = corvane::AoFinalizarSelecao},
                                   fw::Classe<corvane::TnRuvDMSelecao>(corvane::kFatosSelecao),
                                   fw::Classe<corvane::TnRuvDCSelecao>(corvane::kFatosConsultaSelecao),
                                   fw::Classe<corvane::TnRuvDCSelecaoEmpresa>(corvane::kFatosConsultaSelecaoEmpresa));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMSelecao_U
