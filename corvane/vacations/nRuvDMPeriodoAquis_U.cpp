#include "nRuvDMPeriodoAquis_U.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/rules/nFuncoesFerias_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "platform/payroll/rules/nRuvUtilFeriasDataLimite_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;
using json = nlohmann::json;

namespace {

constexpr const char* kClasse = "TnRuvDMPeriodoAquis";
constexpr const char* kAreaTrabalhoFerias = "TnRuvDPAreaTrabalhoFerias";

constexpr const char* kTextoFuncionario11 =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.CODIGOTIPOCONTR, COALESCE(T.CODIGODIRFERIAS, 0) AS CODIGODIRFERIAS "
    "FROM FUNCCONTRATO F LEFT JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR "
    "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
constexpr const char* kSQLContratoPeriodo = "PeriodoAquisContrato";
constexpr const char* kTextoContratoPeriodo =
    "SELECT F.DATAADM, F.CATEGESOCIAL, F.DTADMCED FROM FUNCCONTRATO F "
    "WHERE F.CODIGOEMPRESA = :CODIGOEMPRESA AND F.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";

constexpr TnFatosClasse kFatosPeriodoAquis{
    .categoria = menu::kDireitoFerias,
    .caption = "Períodos Aquisitivos",
    .ordem = 10,
    .tabela = "PERIODOAQUIS",
    .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAFINAL, T.SITPERIODO, T.DIASJAPAGOS, "
           "T.DIASABONO, T.DIASFALTAS, T.DIASAFAST, T.DIASLICREM, T.DIASLICMATERN, T.DIASSERVMILIT, T.DATALIMPGTO, "
           "T.CODIGOUSUARIO, T.DATAHORALCTO, T.ORIGEMDADO FROM PERIODOAQUIS T "
           "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL",
    .areaTrabalho = kAreaTrabalhoFerias};
// Company, contract, start, end, situation and limit date.
constexpr TnFatosClasse kFatosConsultaPeriodoAquis = ConsultaDe(
    kFatosPeriodoAquis,
    {.sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAFINAL, T.SITPERIODO, T.DATALIMPGTO "
            "FROM PERIODOAQUIS T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL"});

// The figures shown beside the stored columns, and the stored count each
// displayed one copies when the period is closed.
struct TnCampoCalculado {
  const char* nome;
  const char* label;
  const char* armazenado;
};
constexpr TnCampoCalculado kContagens[] = {
    {"DIASFALTASVIS", "Dias de Faltas", "DIASFALTAS"},
    {"DIASAFASTVIS", "Dias de Afastamento", "DIASAFAST"},
    {"DIASLICREMVIS", "Dias de Licença Remunerada", "DIASLICREM"},
    {"DIASLICMATERNVIS", "Dias de Licença Maternidade", "DIASLICMATERN"},
    {"DIASSERVMILITVIS", "Dias de Afastamento Acrescentado ao Período", "DIASSERVMILIT"},
};
constexpr const char* kOcultos[] = {"DIASFALTAS",    "DIASAFAST",    "DIASLICREM", "DIASLICMATERN",
                                    "DIASSERVMILIT", "CODIGOUSUARIO", "DATAHORALCTO", "ORIGEMDADO"};

constexpr std::int16_t kOrigemDigitadoPeriodoAquis = 2, kOrigemImportadoPeriodoAquis = 3;

bool Eh(const TnField* campo, const char* nome) { return campo == nullptr || IguaisSemCaixa(campo->Nome(), nome); }
TnDecimal DecimalDe(const TnField& f) { return f.EhNulo() ? TnDecimal() : f.ComoDecimal(); }

// The figures of an open period as of today; a contract the rules cannot
// read (removed meanwhile) shows nothing earned.
payroll::TnDiasPeriodoAquis Figuras(int empresa, int contrato, TnData inicio, TnData fim, TnDecimal pagos,
                                  TnDecimal abono) {
  try {
    return payroll::CalcularDiasPeriodoAquisAberto(empresa, contrato, inicio, fim, pagos, abono, true);
  } catch (const payroll::EnRegraFolha&) {
    return {};
  }
}

}  // namespace

// ---------------------------------------------------------------- menu

std::string TnRuvDMPeriodoAquis::PegarVerificaSelecao() const {
  return "CodigoEmpresa;DataFinal_MAIORIGUAL;DataDem_MAIORIGUAL";
}

// ---------------------------------------------------------------- life cycle

TnRuvDMPeriodoAquis::~TnRuvDMPeriodoAquis() = default;

// The calculated figures exist from the first open, which comes before the hooks.
void TnRuvDMPeriodoAquis::AntesConfigurar() {
  TnDMClientDataSetRescisao::AntesConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  if (ds.FindField("AVOSFERIAS")) return;
  ds.AdicionarCampo("AVOSFERIAS", {TnTipoCampo::Integer}, TnFieldKind::fkInternalCalc);
  ds.AdicionarCampo("DIASDIREITO", {TnTipoCampo::FMTBCD, 0, 5, 2}, TnFieldKind::fkInternalCalc);
  ds.AdicionarCampo("DIASSALDO", {TnTipoCampo::FMTBCD, 0, 5, 2}, TnFieldKind::fkInternalCalc);
  for (const TnCampoCalculado& c : kContagens)
    ds.AdicionarCampo(c.nome, {TnTipoCampo::Integer}, TnFieldKind::fkInternalCalc);
}

void TnRuvDMPeriodoAquis::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  TnClientDataSet& ds = nClientDataSet();
  auto rotular = [&](const char* nome, const char* label) {
    GetDefinicao(nome).SetDisplayLabel(label);
    ds.FieldByName(nome).DisplayLabel = label;
    ds.FieldByName(nome).ReadOnly = true;
    EdEnabledField(nome, false);
  };
  rotular("AVOSFERIAS", "Avos Férias");
  rotular("DIASDIREITO", "Dias de Direito");
  rotular("DIASSALDO", "Dias de Saldo");
  for (const TnCampoCalculado& c : kContagens) rotular(c.nome, c.label);
  // The first open ran before the hooks: its rows have no figures yet.
  if (ds.Active()) ds.Refresh();
}

void TnRuvDMPeriodoAquis::DataModuleDestroy() {
  DestruirSQL(curContrato_);
  DestruirSQL(curDireitoFerias_);
  TnDMClientDataSetRescisao::DataModuleDestroy();
}

void TnRuvDMPeriodoAquis::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarCampo(campo);
  for (const char* nome : kOcultos)
    if (Eh(campo, nome))
      if (TnField* f = nClientDataSet().FindField(nome)) f->Visible = false;
  if (Eh(campo, "DATALIMPGTO")) EdEnabledField("DATALIMPGTO", false);
  LerContrato();
}

// ---------------------------------------------------------------- the contract

void TnRuvDMPeriodoAquis::LerContrato() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnParametros p{{"CODIGOEMPRESA", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                       {"CODIGOFUNCCONTR", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))}};
  if (!curContrato_)
    curContrato_ = ExecutarSQL(kSQLContratoPeriodo, p);
  else
    RefreshSQL(*curContrato_, p);
  dataAdm_ = curContrato_->IsEmpty() ? TnData() : DataOuVazia(curContrato_->FieldByName("DATAADM"));
}

// ---------------------------------------------------------------- proposal

TnRuvDMPeriodoAquis::TnProposta TnRuvDMPeriodoAquis::PropostaPeriodoAquis(TnData referencia, bool proximoPeriodo) {
  const TnClientDataSet& ds = nClientDataSet();
  TnRuvUtilFeriasDataLimite calc;
  calc.CodigoEmpresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  calc.CodigoFuncContr = InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"));
  calc.DiasFerias = DecimalDe(ds.FieldByName("DIASJAPAGOS"));
  calc.PeriodoAberto = ds.FieldByName("SITPERIODO").EhNulo() || InteiroOuZero(ds.FieldByName("SITPERIODO")) == kPeriodoAberto;
  calc.DataInicio = DataOuVazia(ds.FieldByName("DATAINICIAL"));
  calc.DataReferencia = referencia;
  calc.ProximoPeriodo = proximoPeriodo;
  calc.DiasAbono = static_cast<int>(DecimalDe(ds.FieldByName("DIASABONO")).Arredondar(0).ParaInt64());
  calc.DiasFaltas = InteiroOuZero(ds.FieldByName("DIASFALTAS"));
  calc.CalcularDatasPeriodoAquisitivo();
  return {calc.DataInicialPeriodo(), calc.DataFinalPeriodo(), calc.DataLimite()};
}

// A contract typed in a new row: its next period, open.
void TnRuvDMPeriodoAquis::ProporPeriodo() {
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("DATAINICIAL").Clear();
  ds.FieldByName("DATAFINAL").Clear();
  TnProposta proposta;
  try {
    proposta = PropostaPeriodoAquis({}, true);
  } catch (const std::invalid_argument&) {
    return;  // a contract without admission: nothing to propose
  }
  ds.FieldByName("DATAINICIAL").DefinirValor(proposta.inicio);
  ds.FieldByName("DATAFINAL").DefinirValor(proposta.fim);
  ds.FieldByName("DATALIMPGTO").DefinirValor(proposta.limite);
  ds.FieldByName("SITPERIODO").DefinirValor(std::int16_t{kPeriodoAberto});
}

// A start typed in a new row: the end and the limit from it.
void TnRuvDMPeriodoAquis::ProporFimELimite() {
  TnClientDataSet& ds = nClientDataSet();
  ds.FieldByName("DATAFINAL").Clear();
  const TnProposta proposta = PropostaPeriodoAquis({}, true);
  ds.FieldByName("DATAFINAL").DefinirValor(proposta.fim);
  ds.FieldByName("DATALIMPGTO").DefinirValor(proposta.limite);
}

// The end typed: the limit date follows it.
void TnRuvDMPeriodoAquis::RecalcularLimite() {
  TnClientDataSet& ds = nClientDataSet();
  const TnData fim = DataOuVazia(ds.FieldByName("DATAFINAL"));
  if (fim.EhZero() || DataOuVazia(ds.FieldByName("DATAINICIAL")).EhZero()) return;
  try {
    ds.FieldByName("DATALIMPGTO").DefinirValor(PropostaPeriodoAquis(fim, false).limite);
  } catch (const std::invalid_argument&) {
    // an end before the start: the checks say so on posting
  }
}

void TnRuvDMPeriodoAquis::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOFUNCCONTR")) return;
  LerContrato();
  if (nClientDataSet().State() == TnDataSetState::dsInsert && !Importacao()) ProporPeriodo();
}

void TnRuvDMPeriodoAquis::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntExit(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao() || Importacao()) return;
  if (IguaisSemCaixa(campo.Nome(), "DATAINICIAL")) {
    if (ds.State() == TnDataSetState::dsInsert && !DataOuVazia(campo).EhZero()) ProporFimELimite();
  } else if (IguaisSemCaixa(campo.Nome(), "DATAFINAL")) {
    RecalcularLimite();
  }
}

// ---------------------------------------------------------------- automatic values

void TnRuvDMPeriodoAquis::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.EmEdicao()) return;
  if (campo == nullptr) {
    for (const char* nome : {"DIASJAPAGOS", "DIASABONO"})
      if (ds.FieldByName(nome).EhNulo()) ds.FieldByName(nome).DefinirValor(TnDecimal());
    for (const TnCampoCalculado& c : kContagens)
      if (ds.FieldByName(c.armazenado).EhNulo()) ds.FieldByName(c.armazenado).DefinirValor(std::int16_t{0});
    if (ds.FieldByName("SITPERIODO").EhNulo()) ds.FieldByName("SITPERIODO").DefinirValor(std::int16_t{kPeriodoAberto});
    CarimbarAlteracao();
  } else if (!Importacao() && Eh(campo, "DATAFINAL")) {
    RecalcularLimite();
  }
}

void TnRuvDMPeriodoAquis::CarimbarAlteracao() {
  TnClientDataSet& ds = nClientDataSet();
  // Without a signed-in user (the command line), user 0.
  ds.FieldByName("CODIGOUSUARIO").DefinirValor(
      static_cast<std::int16_t>(TemContexto() ? std::max(Contexto().CodigoUsuario(), 0) : 0));
  ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  ds.FieldByName("ORIGEMDADO").DefinirValor(Importacao() ? kOrigemImportadoPeriodoAquis : kOrigemDigitadoPeriodoAquis);
}

// An open period keeps the counts it shows; the stamp of who changed it.
void TnRuvDMPeriodoAquis::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  if (!Importacao()) GuardarContagens();
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) CarimbarAlteracao();
}

void TnRuvDMPeriodoAquis::GuardarContagens() {
  TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("SITPERIODO")) != kPeriodoAberto) return;
  const TnData inicio = DataOuVazia(ds.FieldByName("DATAINICIAL")), fim = DataOuVazia(ds.FieldByName("DATAFINAL"));
  if (inicio.EhZero() || fim.EhZero()) return;
  const payroll::TnDiasPeriodoAquis f =
      Figuras(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")), inicio, fim,
              DecimalDe(ds.FieldByName("DIASJAPAGOS")), DecimalDe(ds.FieldByName("DIASABONO")));
  const auto& a = f.afastamento;
  for (auto [nome, valor] : {std::pair{"DIASFALTAS", a.faltas}, {"DIASAFAST", a.afastamento},
                             {"DIASLICREM", a.licencaRemunerada}, {"DIASLICMATERN", a.licencaMaternidade},
                             {"DIASSERVMILIT", a.servicoMilitar}})
    if (InteiroOuZero(ds.FieldByName(nome)) != valor) ds.FieldByName(nome).DefinirValor(static_cast<std::int16_t>(valor));
}

// ---------------------------------------------------------------- figures

void TnRuvDMPeriodoAquis::nClientDataSetCalcFields() {
  TnDMClientDataSetRescisao::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  const TnData inicio = DataOuVazia(ds.FieldByName("DATAINICIAL")), fim = DataOuVazia(ds.FieldByName("DATAFINAL"));
  if (InteiroOuZero(ds.FieldByName("SITPERIODO")) == kPeriodoAberto && !inicio.EhZero() && !fim.EhZero()) {
    const payroll::TnDiasPeriodoAquis f =
        Figuras(InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")), InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")), inicio,
                fim, DecimalDe(ds.FieldByName("DIASJAPAGOS")), DecimalDe(ds.FieldByName("DIASABONO")));
    ds.FieldByName("AVOSFERIAS").DefinirValor(f.avos);
    ds.FieldByName("DIASDIREITO").DefinirValor(f.diasDireito);
    ds.FieldByName("DIASSALDO").DefinirValor(f.diasSaldo);
    const auto& a = f.afastamento;
    ds.FieldByName("DIASFALTASVIS").DefinirValor(a.faltas);
    ds.FieldByName("DIASAFASTVIS").DefinirValor(a.afastamento);
    ds.FieldByName("DIASLICREMVIS").DefinirValor(a.licencaRemunerada);
    ds.FieldByName("DIASLICMATERNVIS").DefinirValor(a.licencaMaternidade);
    ds.FieldByName("DIASSERVMILITVIS").DefinirValor(a.servicoMilitar);
    return;
  }
  ds.FieldByName("AVOSFERIAS").DefinirValor(0);
  ds.FieldByName("DIASDIREITO").DefinirValor(TnDecimal::DeUnidades(0, 2));
  ds.FieldByName("DIASSALDO").DefinirValor(TnDecimal::DeUnidades(0, 2));
  for (const TnCampoCalculado& c : kContagens) ds.FieldByName(c.nome).DefinirValor(InteiroOuZero(ds.FieldByName(c.armazenado)));
}

// ---------------------------------------------------------------- selection

// Open periods are listed whatever their end.
std::optional<std::string> TnRuvDMPeriodoAquis::CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) {
  if (IguaisSemCaixa(nome.campo, "DataFinal") && nome.operador == ">=")
    return "(" + TextoCondicaoSelecao(nome, alias) + " OR " + (alias.empty() ? "" : alias + ".") + "SITPERIODO = " +
           std::to_string(kPeriodoAberto) + ")";
  return TnDMClientDataSetRescisao::CondicaoSelecao(nome, alias);
}

// ---------------------------------------------------------------- checks

void TnRuvDMPeriodoAquis::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  ChecarDatas();
  ChecarAdmissao();
  const TnClientDataSet& ds = nClientDataSet();
  if (DataOuVazia(ds.FieldByName("DATALIMPGTO")).EhZero()) throw std::runtime_error(kMsgDataLimiteVazia);
  ChecarTipoContrato();
}

void TnRuvDMPeriodoAquis::ChecarDatas() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnData inicio = DataOuVazia(ds.FieldByName("DATAINICIAL")), fim = DataOuVazia(ds.FieldByName("DATAFINAL"));
  if (!inicio.EhZero() && !fim.EhZero() && inicio > fim) throw std::runtime_error(kMsgDataFinalMenorInicial);
  if (inicio.EhZero()) throw EnField("DATAINICIAL", kMsgDataInicialVazia);
}

void TnRuvDMPeriodoAquis::ChecarAdmissao() {
  LerContrato();
  if (curContrato_->IsEmpty()) return;
  const TnData inicio = DataOuVazia(nClientDataSet().FieldByName("DATAINICIAL"));
  if (InteiroOuZero(curContrato_->FieldByName("CATEGESOCIAL")) != kCategESocialSemAdmissao && inicio < dataAdm_)
    throw EnField("DATAINICIAL", kMsgDataInicialAntesAdmissao);
  const TnData cedente = DataOuVazia(curContrato_->FieldByName("DTADMCED"));
  if (!cedente.EhZero() && inicio < cedente) throw EnField("DATAINICIAL", kMsgDataInicialAntesAdmissaoCedente);
}

void TnRuvDMPeriodoAquis::ChecarTipoContrato() {
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsInsert || Importacao()) return;
  const TnParametros p{{"CODIGOEMPRESA", InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"))},
                       {"CODIGOFUNCCONTR", InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))}};
  if (!curDireitoFerias_)
    curDireitoFerias_ = ExecutarSQL(kSQLFuncionario11, p);
  else
    RefreshSQL(*curDireitoFerias_, p);
  if (!curDireitoFerias_->IsEmpty() && InteiroOuZero(curDireitoFerias_->FieldByName("CODIGODIRFERIAS")) == 0)
    throw std::runtime_error(kMsgTipoContratoSemFerias);
}

// ---------------------------------------------------------------- web calls

namespace {

int InteiroDoJSON(const json& args, const char* nome) {
  const auto it = args.find(nome);
  if (it == args.end() || it->is_null()) return 0;
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_string()) return std::stoi(it->get<std::string>());
  throw std::invalid_argument(std::string(nome) + " deve ser um número inteiro");
}

TnDecimal DecimalDoJSON(const json& args, const char* nome) {
  const auto it = args.find(nome);
  if (it == args.end() || it->is_null()) return {};
  if (it->is_number()) return TnDecimal::DeTexto(it->dump());
  if (it->is_string()) return TnDecimal::DeTexto(it->get<std::string>());
  throw std::invalid_argument(std::string(nome) + " deve ser um número");
}

// "yyyy-mm-dd", also "dd/mm/yyyy"; empty: zero.
TnData DataDoJSON(const json& args, const char* nome) {
  const auto it = args.find(nome);
  if (it == args.end() || it->is_null()) return {};
  const std::string texto = it->is_string() ? it->get<std::string>() : std::string();
  if (texto.empty()) return {};
  if (auto d = TnData::LerISO(texto)) return *d;
  if (auto d = TnData::LerBR(texto)) return *d;
  throw std::invalid_argument(std::string(nome) + ": data inválida " + texto);
}

// Only a contract of the company the user selected.
std::pair<int, int> ContratoPermitido(const json& args) {
  const int empresa = InteiroDoJSON(args, "ACodigoEmpresa");
  const int contrato = InteiroDoJSON(args, "ACodigoFuncContr");
  const bool daEmpresa = empresa > 0 && empresa == PegarEmpresaAtiva() &&
                         !ExecutarSQL(kSQLFuncionario11, {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}})
                              ->IsEmpty();
  if (!daEmpresa) throw EAction(std::string("Sem permissão: ") + kFatosPeriodoAquis.caption.data());
  return {empresa, contrato};
}

json Argumentos(std::string_view argumentosJSON) {
  return argumentosJSON.empty() ? json::object() : json::parse(argumentosJSON);
}

}  // namespace

std::string PegarDatasPeriodoAquis05(std::string_view argumentosJSON) {
  const auto [empresa, contrato] = ContratoPermitido(Argumentos(argumentosJSON));
  TnRuvUtilFeriasDataLimite calc;
  calc.CodigoEmpresa = empresa;
  calc.CodigoFuncContr = contrato;
  calc.ProximoPeriodo = true;
  calc.CalcularDatasPeriodoAquisitivo();
  return json{{"DataInicial", calc.DataInicialPeriodo().ParaTextoISO()},
              {"DataFinal", calc.DataFinalPeriodo().ParaTextoISO()},
              {"DataLimPgto", calc.DataLimite().ParaTextoISO()}}
      .dump();
}

std::string PegarDiasPeriodoAquisAberto(std::string_view argumentosJSON) {
  const json args = Argumentos(argumentosJSON);
  const auto [empresa, contrato] = ContratoPermitido(args);
  const payroll::TnDiasPeriodoAquis f = payroll::CalcularDiasPeriodoAquisAberto(
      empresa, contrato, DataDoJSON(args, "ADataInicial"), DataDoJSON(args, "ADataFinal"),
      DecimalDoJSON(args, "ADiasJaPagos"), DecimalDoJSON(args, "ADiasAbono"), true);
  return json{{"DiasDireito", f.diasDireito.ParaDouble()},
              {"DiasSaldo", f.diasSaldo.ParaDouble()},
              {"DiasFaltasVis", f.afastamento.faltas},
              {"DiasLicRemVis", f.afastamento.licencaRemunerada},
              {"DiasLicMaternVis", f.afastamento.licencaMaternidade},
              {"DiasServMilitVis", f.afastamento.servicoMilitar},
              {"DiasAfastVis", f.afastamento.afastamento},
              {"AvosFerias", f.avos}}
      .dump();
}

// ---------------------------------------------------------------- unit

namespace {

struct TnMetodoPeriodo {
  const char* nome;
  std::string (*metodo)(std::string_view);
};
constexpr TnMetodoPeriodo kMetodos[] = {{"PegarDatasPeriodoAquis05", PegarDatasPeriodoAquis05},
                                        {"PegarDiasPeriodoAquisAberto", PegarDiasPeriodoAquisAberto}};

void AoIniciarPeriodoAquis() {
  RegistrarFuncoesFerias();
  for (const TnMetodoPeriodo& m : kMetodos)
    RegistrarMetodoCloud(kClasse, m.nome, fw::TnEfeitoMetodo::Le, [f = m.metodo](TnDM&, std::string_view a) { return f(a); });
}

void AoFinalizarPeriodoAquis() {
  for (const TnMetodoPeriodo& m : kMetodos) DesregistrarMetodoCloud(kClasse, m.nome);
}

}  // namespace

}  // namespace corvane

namespace nRuvDMPeriodoAquis_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncionario11, corvane::kTextoFuncionario11},
                                             {payroll::kSQLPeriodoAquis01, payroll::kTextoPeriodoAquis01},
                                             {corvane::kSQLContratoPeriodo, corvane::kTextoContratoPeriodo}},
                                    .aoIniciar = corvane::AoIniciarPeriodoAquis,
                                    .aoFinalizar = corvane::AoFinalizarPeriodoAquis},
                                   fw::Classe<corvane::TnRuvDMPeriodoAquis>(corvane::kFatosPeriodoAquis),
                                   fw::Classe<corvane::TnRuvDCPeriodoAquis>(corvane::kFatosConsultaPeriodoAquis));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMPeriodoAquis_U
