#include "nRuvDMEscalaDetalhe_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr const char* kTextoEscalaDetalhe04 =
    "SELECT MAX(D.DATA) AS DATA FROM ESCALADETALHE D WHERE D.CODIGOESCALA = :CODIGOESCALA";

// Days from this one on are confirmed: the scale is built forward from its first day.
const TnData kInicioDatasConfirmadas = TnData::DeAnoMesDia(2003, 1, 1);

constexpr const char* kLabelDiaSemana = "Dia da Semana";
constexpr const char* kDiasSemana[] = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                                       "quinta-feira", "sexta-feira", "sábado"};

}  // namespace

std::string NomeDiaSemana(const TnData& data) { return kDiasSemana[data.DiaDaSemana() - 1]; }

// ---------------------------------------------------------------- class facts

namespace {
constexpr std::string_view kCaptionDetalhe = "Detalhe da Escala de Horários";
// A detail: the scale registry's right, no menu item of its own.
constexpr TnFatosClasse kFatosEscalaDetalhe{
    .categoria = menu::kHorarios,
    .caption = kCaptionDetalhe,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMEscala",
    .tabela = "ESCALADETALHE",
    .sql = "SELECT T.* FROM ESCALADETALHE T ORDER BY T.CODIGOESCALA, T.DATA",
    .indice = "CODIGOESCALA;DATA"};
constexpr TnFatosClasse kFatosConsultaEscalaDetalhe = ConsultaDe(
    kFatosEscalaDetalhe, {.categoria = menu::kConsultaHorarios,
                          .caption = "Detalhe da Escala de Horário",
                          .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- life cycle

TnRuvDMEscalaDetalhe::TnRuvDMEscalaDetalhe() = default;
TnRuvDMEscalaDetalhe::~TnRuvDMEscalaDetalhe() = default;

// The weekday is there from the first open, which comes before the hooks.
void TnRuvDMEscalaDetalhe::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  AdicionarDiaSemana();
}

void TnRuvDMEscalaDetalhe::AdicionarDiaSemana() {
  TnClientDataSet& ds = nClientDataSet();
  if (ds.FindField("DIASEMANA")) return;
  ds.AdicionarCampo("DIASEMANA", {TnTipoCampo::String, 20}, TnFieldKind::fkInternalCalc).ReadOnly = true;
}

void TnRuvDMEscalaDetalhe::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  GetDefinicao("DIASEMANA").SetDisplayLabel(kLabelDiaSemana);
  nClientDataSet().FieldByName("DIASEMANA").DisplayLabel = kLabelDiaSemana;
  // The first open ran before the hooks: its rows have no weekday yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

void TnRuvDMEscalaDetalhe::DataModuleDestroy() {
  DestruirSQL(ultimaData_);
  TnDMClientDataSet::DataModuleDestroy();
}

void TnRuvDMEscalaDetalhe::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  EdReadOnlyField("DATA", false);
  CorrigirDisplayLabel("DATA");
  EdEnabledField("DIASEMANA", false);
}

void TnRuvDMEscalaDetalhe::nClientDataSetCalcFields() {
  TnDMClientDataSet::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  const TnField& data = ds.FieldByName("DATA");
  ds.FieldByName("DIASEMANA").DefinirValor(data.EhNulo() ? std::string() : NomeDiaSemana(data.ComoData()));
}

// The company's scales only.
void TnRuvDMEscalaDetalhe::DepoisCriarFiltro(const TnField& campo, std::string& filtro) {
  TnDMClientDataSet::DepoisCriarFiltro(campo, filtro);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOESCALA")) filtro = TnEscalaEmpresa().PegarFiltro(filtro);
}

// ---------------------------------------------------------------- a new day

void TnRuvDMEscalaDetalhe::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  if (!Importacao()) ProporData();
}

// The scale is the one typed: a day typed on its own (not under its scale's
// page) gets its date once its scale is known.
void TnRuvDMEscalaDetalhe::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "CODIGOESCALA") && nClientDataSet().State() == TnDataSetState::dsInsert &&
      !Importacao())
    ProporData();
}

// Rows of the scale the dataset holds, stored or only in the grid.
bool TnRuvDMEscalaDetalhe::EscalaTemDias() {
  TnClientDataSet& ds = nClientDataSet();
  const TnValor escala = ds.FieldByName("CODIGOESCALA").Valor();
  if (escala.EhNulo()) return false;
  TnClientDataSet dias;
  dias.CloneCursor(ds);
  for (dias.First(); !dias.Eof(); dias.Next())
    if (dias.FieldByName("CODIGOESCALA").Valor().ComoInt64() == escala.ComoInt64()) return true;
  return false;
}

// The first day of a scale is typed (also when its days were all deleted);
// each later one is the day after the last stored (today while none is
// stored yet) and cannot be changed.
void TnRuvDMEscalaDetalhe::ProporData() {
  TnClientDataSet& ds = nClientDataSet();
  const TnParametros escala{{"CODIGOESCALA", ds.FieldByName("CODIGOESCALA").Valor()}};
  if (!ultimaData_)
    ultimaData_ = ExecutarSQL(kSQLEscalaDetalhe04, escala);
  else
    RefreshSQL(*ultimaData_, escala);
  TnField& data = ds.FieldByName("DATA");
  data.ReadOnly = false;
  if (!EscalaTemDias()) return;
  try {
    if (ds.State() == TnDataSetState::dsInsert) {
      const bool semDias = ultimaData_->IsEmpty() || ultimaData_->Fields(0).EhNulo();
      data.DefinirValor(semDias ? TnData::Hoje() : ultimaData_->Fields(0).ComoData().SomarDias(1));
    }
  } catch (...) {
    data.ReadOnly = true;
    throw;
  }
  data.ReadOnly = true;
}

// ---------------------------------------------------------------- checks

void TnRuvDMEscalaDetalhe::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  if (!Importacao()) ConfirmarDataRecente();
}

// Anything but "Sim" cancels the save silently.
void TnRuvDMEscalaDetalhe::ConfirmarDataRecente() {
  const TnField& data = nClientDataSet().FieldByName("DATA");
  if (data.EhNulo() || data.ComoData() < kInicioDatasConfirmadas) return;
  if (nMessageDlg(kMsgEscalaDatasAnteriores2003, TnTipoDialogo::Aviso, {"Sim", "Não"}) != 0) Abort();
}

}  // namespace corvane

namespace nRuvDMEscalaDetalhe_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLEscalaDetalhe04, corvane::kTextoEscalaDetalhe04}}},
                                   fw::Classe<corvane::TnRuvDMEscalaDetalhe>(corvane::kFatosEscalaDetalhe),
                                   fw::Classe<corvane::TnRuvDCEscalaDetalhe>(corvane::kFatosConsultaEscalaDetalhe));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEscalaDetalhe_U
