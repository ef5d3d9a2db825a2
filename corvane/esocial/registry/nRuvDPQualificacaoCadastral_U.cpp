#include "nRuvDPQualificacaoCadastral_U.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "nRuvEsocialOcultos_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/rules/nValidacaoPessoa_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosQualificacaoCadastral{.categoria = menu::kConsultasProcessos,
                                                    .caption = "Qualificação Cadastral",
                                                    .ordem = 35,
                                                    .imageIndex = 283};

constexpr const char* kTipoFuncionario = "Contrato de Funcionário";
constexpr const char* kTipoTerceiro = "Contrato de Terceiro";
constexpr const char* kClassePessoa = "TnRuvDMFuncPessoa";
constexpr const char* kClasseTerceiro = "TnRuvDMTerceiro";

// The seventeen result codes as the grids name and label them; the column
// is the name in capitals, the dictionary entry the column's.
struct TnCodigoQualif {
  const char* campo;
  const char* legenda;
};
constexpr TnCodigoQualif kCodigos[] = {
    {"CodNisInv", "NIS Inválido"},          {"CodCpfInv", "CPF Inválido"},
    {"CodNomeInv", "Nome Inválido"},        {"CodDnInv", "Data Nascimento Inválida"},
    {"CodCnisNis", "CNIS NIS"},             {"CodCnisDn", "CNIS Data Nascimento"},
    {"CodCnisObito", "CNIS óbito"},         {"CodCnisCpf", "CNIS CPF"},
    {"CodCnisCpfNaoinf", "CPF Não Inf."},   {"CodCpfNaoConsta", "CPF Não Consta"},
    {"CodCpfNulo", "CPF nulo"},             {"CodCpfCancelado", "CPF Cancelado"},
    {"CodCpfSuspenso", "CPF Suspenso"},     {"CodCpfDn", "CPF Data Nascimento"},
    {"CodCpfNome", "CPF Nome"},             {"CodOrientacaoCpf", "Orientação CPF"},
    {"CodOrientacaonis", "Orientação NIS"}};

// A code column holds its value's name in the dictionary, whose longest
// names pass 25 characters.
constexpr int kTamanhoNomeCodigo = 100;

TnFabricaPaginaQualif& FabricaPagina() {
  static TnFabricaPaginaQualif fabrica;
  return fabrica;
}

std::string EnderecoInstalacao(const char* variavel) {
  const char* v = std::getenv(variavel);
  return v ? std::string(v) : std::string();
}

std::string NomeDoValor(std::string_view entrada, const TnValor& valor) {
  if (valor.EhNulo()) return {};
  if (const TnEntradaDef* e = TnDicionario::Instancia()->EncontrarEntrada(entrada))
    if (auto legenda = e->nomesValores.LegendaDoValor(valor.ComoString())) return *legenda;
  return valor.ComoString();
}

// The grid's fields and labels; the results grid has neither the tick nor
// the dismissal column's label differences, and a wider name.
void CriarCamposResultado(TnClientDataSet& ds, bool contratos) {
  auto campo = [&ds](const char* nome, TnDefTipo tipo, const char* legenda) {
    ds.AdicionarCampo(nome, tipo).DisplayLabel = legenda;
  };
  if (contratos) campo("Selecionado", {TnTipoCampo::Integer}, " ");
  campo("TipoContrato", {TnTipoCampo::String, 70}, "Tipo Contrato");
  if (contratos) campo("CodigoContrato", {TnTipoCampo::Integer}, "Contrato");
  campo("CodigoPessoa", {TnTipoCampo::Integer}, "Código");
  campo("Nome", {TnTipoCampo::String, contratos ? 70 : 300}, "Empregado");
  campo("DataDem", {TnTipoCampo::Date}, "Data Demissão");
  campo("Data", {TnTipoCampo::Date}, "Data da Atualização");
  campo("DescrStatus", {TnTipoCampo::String, 50}, "Status Qualificação");
  for (const TnCodigoQualif& c : kCodigos) campo(c.campo, {TnTipoCampo::String, kTamanhoNomeCodigo}, c.legenda);
  campo("Obs", {TnTipoCampo::String, 150}, "Observação");
  campo("CodigoTipoContrato", {TnTipoCampo::Integer}, contratos ? "Código Tipo Contrato" : "Codigo Tipo Contrato");
  ds.CreateDataSet();
}

void DefinirLarguras(TnDMPowerParamcxGrid& p, const char* grade) {
  const std::pair<const char*, int> larguras[] = {{"Selecionado", 5},   {"TipoContrato", 70}, {"CodigoPessoa", 80},
                                                  {"Nome", 250},        {"DataDem", 100},     {"Data", 100},
                                                  {"DescrStatus", 100}, {"Obs", 800},         {"CodigoTipoContrato", 0}};
  for (const auto& [campo, largura] : larguras)
    if (p.Tab(grade).FindField(campo)) p.DefinirLargura(grade, campo, largura);
  for (const TnCodigoQualif& c : kCodigos) p.DefinirLargura(grade, c.campo, 150);
}

// The columns every listing part selects, after the kind, person and name.
std::string ColunasResultado(const char* alias) {
  std::string s = std::string(alias) + ".DATA, " + alias + ".STATUS";
  for (const TnCodigoQualif& c : kCodigos) s += ", " + std::string(alias) + "." + EmMaiusculas(c.campo);
  return s + ", CAST(" + alias + ".OBS AS VARCHAR(4000)) AS OBS";
}

std::string ColunasPendente() {
  std::string s = "CAST(NULL AS DATE) AS DATA, 4 AS STATUS";
  for (const TnCodigoQualif& c : kCodigos) s += ", CAST(NULL AS INTEGER) AS " + EmMaiusculas(c.campo);
  return s + ", CAST(NULL AS VARCHAR(4000)) AS OBS";
}

std::string Intervalo(const char* alias, std::string_view coluna, std::string_view texto, int tipo) {
  try {
    return FilterInterval(coluna, texto, true, tipo);
  } catch (const std::invalid_argument& e) {
    throw EnParam(alias, e.what());
  }
}

// The latest result of the person (employees) or third party.
const std::string kUltimoFuncionario =
    " AND " + CondicaoVigente({.tabela = "ESOCIALQUALIF",
                               .coluna = "DATA",
                               .linha = "Q",
                               .sub = "Q2",
                               .chaves = {{"CODIGOFUNCPESSOA", "FC.CODIGOFUNCPESSOA"}}});
const std::string kUltimoTerceiro =
    " AND " + CondicaoVigente({.tabela = "ESOCIALQUALIFTERC",
                               .coluna = "DATA",
                               .linha = "Q",
                               .sub = "Q2",
                               .chaves = {{"CODIGOTERC", "T.CODIGOTERC"}}});
// The contract's location row in force at `data` (empty: the current one).
std::string LocalQualificacao(const char* data) {
  return " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " AND " +
         CondicaoVigente({.tabela = "FUNCLOCAL",
                          .coluna = "DATATRANSF",
                          .linha = "FL",
                          .sub = "FL2",
                          .chaves = ChavesContrato("FC"),
                          .data = data});
}
const std::string kLocalAtual = LocalQualificacao("");
// The location in force at the result's date.
const std::string kLocalNaData = LocalQualificacao("Q.DATA");
constexpr const char* kSelecaoFuncionario =
    "SELECT 0 AS SELECIONADO, 1 AS CODIGOTIPOCONTRATO, CAST('Contrato de Funcionário' AS VARCHAR(70)) AS TIPOCONTRATO,"
    " FC.CODIGOFUNCPESSOA AS CODIGOPESSOA, FC.CODIGOFUNCCONTR AS CODIGOCONTRATO, FP.NOMEFUNC AS NOME,"
    " FC.DATADEM AS DATADEM, ";
constexpr const char* kSelecaoTerceiro =
    "SELECT 0 AS SELECIONADO, 2 AS CODIGOTIPOCONTRATO, CAST('Contrato de Terceiro' AS VARCHAR(70)) AS TIPOCONTRATO,"
    " T.CODIGOTERC AS CODIGOPESSOA, T.CODIGOTERC AS CODIGOCONTRATO, T.NOMETERC AS NOME,"
    " CAST(NULL AS DATE) AS DATADEM, ";

// The demo workers with qualification results (contracts 1 and 2) get the
// location row of their admission when they have none, so that the screen
// lists them with every status; never a second row.
std::string LocaisQualificadosDemo(TnDMConexao& conexao) {
  const std::int64_t inseridos = conexao.Executar(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, CODIGOMOTIVO,"
      " TIPOADMRAIS, TIPOADMCAGED, TIPOTRANSF, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO)"
      " SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.DATAADM, 1, '1', 1, 1, '10', 1, 2, 0, FC.DATAHORALCTO"
      " FROM FUNCCONTRATO FC WHERE FC.CODIGOEMPRESA = 1 AND FC.CODIGOFUNCCONTR IN (1, 2)"
      " AND EXISTS (SELECT 1 FROM ESOCIALQUALIF Q WHERE Q.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA)"
      " AND NOT EXISTS (SELECT 1 FROM FUNCLOCAL FL WHERE FL.CODIGOEMPRESA = FC.CODIGOEMPRESA"
      " AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)");
  if (inseridos <= 0) return {};
  return std::to_string(inseridos) + " locais de admissão dos empregados qualificados da demonstração";
}

const TnRegistroPassoDemo kPassoDemoQualificacaoCadastral({.nome = "Locais dos empregados qualificados da demonstração",
                                      .ordem = 40,
                                      .executar = LocaisQualificadosDemo});

}  // namespace

// ---------------------------------------------------------------- rules

std::string PegarCodigosStatus(std::string_view status) {
  const std::string s(ApararEspacos(status));
  if (s.empty()) return {};
  std::string codigos;
  if (BitLigado(s, 2)) codigos += "2;3;4;";
  if (BitLigado(s, 3)) codigos += "2;";
  if (BitLigado(s, 4)) codigos += "1;";
  if (!codigos.empty()) codigos.pop_back();
  return codigos;
}

bool IncluiPendentes(std::string_view status) { return !BitLigado(status, 3) && !BitLigado(status, 4); }

double PercentualQualificados(int qualificados, int total) {
  if (total <= 0) return 0;
  const double p = std::round(1000.0 * qualificados / total) / 10.0;
  return std::min(p, 100.0);
}

std::string LegendaPercentual(double percentual) {
  char texto[32];
  if (percentual == std::floor(percentual))
    std::snprintf(texto, sizeof texto, "%.0f%%", percentual);
  else
    std::snprintf(texto, sizeof texto, "%.1f%%", percentual);
  std::string s(texto);
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

std::string MontarChaveQualificacao(std::string_view nome, const std::optional<TnData>& nascimento,
                                    std::string_view cpf, std::string_view pis) {
  return std::string(ApararEspacos(nome)) + "|" + (nascimento ? nascimento->ParaTextoBR() : std::string()) + "|" +
         std::string(cpf) + "|" + std::string(pis);
}

// ---------------------------------------------------------------- configuration

void TnRuvDPQualificacaoCadastral::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                    const TnModulos& rodando) {
  MenuSoComEsocialOcultos(
      AdicionarActionDe<TnRuvDPQualificacaoCadastral>(lista, kFatosQualificacaoCadastral, executar, rodando));
}

void TnRuvDPQualificacaoCadastral::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador("Qualificação Cadastral");
  p.AddItem("pCadastros", "Cadastros", {TnTipoCampo::String, 20}, TnControleParam::CheckList)
      .SetNomesValores("Funcionários=1;Terceiros=2")
      .SetRequired(true);
  p.AddItem("pCodigoEmpresa", "Empresa", {TnTipoCampo::Integer}).SetRequired(true);
  p.AddItem("pFilial", "Filial", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItem("pOrgranorama", "Organograma", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao);
  p.AddItemEntrada("pQualificarDemitidos", "Qualificar Demitidos", "DICSIMNAO")
      .SetControle(TnControleParam::Combo)
      .SetValorPadrao("1");
  p.AddItem("pDataDemissaoAPartir", "Demitidos a Partir de", {TnTipoCampo::Date}, TnControleParam::Data)
      .SetHint("Listar os Demitidos a Partir de")
      .SetExpressao(TnSlotExpressao::Enabled, "IGUAL(pQualificarDemitidos, '1')")
      .SetExpressao(TnSlotExpressao::Clear, "DIFERENTE(pQualificarDemitidos, '1')");
  p.AddItem("pDataPgtoTerc", "Terceiros a Partir de", {TnTipoCampo::Date}, TnControleParam::Data)
      .SetHint("Listar os Terceiros com data de pagamento a Partir de");
  p.AddItem("pStatus", "Status da Qualificação", {TnTipoCampo::String, 20}, TnControleParam::CheckList)
      .SetNomesValores("Exibir Todos=1;Rejeitados, Processados, Pendente=2;Rejeitados=3;Qualificados=4")
      .SetHint("Selecione o Status da Qualificação");
}

void TnRuvDPQualificacaoCadastral::ValidarDado() {
  TnDMPowerParamcxGrid::ValidarDado();
  Intervalo("pFilial", "FL.CODIGOESTAB", GetControlValues("pFilial"), kInclusaoInteiro);
  Intervalo("pOrgranorama", "FL.CLASSIFORGAN", GetControlValues("pOrgranorama"), kInclusaoTexto);
}

void TnRuvDPQualificacaoCadastral::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& contratos = AddTab(kGradeContratos, kGradeContratos);
  CriarCamposResultado(contratos, true);
  contratos.SetIndexFieldNames("CodigoTipoContrato;CodigoPessoa");
  contratos.SetnLogChanges(false);
  TnClientDataSet& resultados = AddTab(kGradeResultados, kGradeResultados);
  CriarCamposResultado(resultados, false);
  resultados.SetnLogChanges(false);
  carregouGrafico_ = false;
}

void TnRuvDPQualificacaoCadastral::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  ConfigurarSelecionador(kGradeContratos, "Selecionado");
  SomenteLeituraExceto(kGradeContratos, {"Selecionado"});
  SomenteLeituraExceto(kGradeResultados, {});
  for (const char* grade : {kGradeContratos, kGradeResultados}) {
    DefinirLarguras(*this, grade);
    DefinirVisivel(grade, "CodigoTipoContrato", false);
    DefinirVisivel(grade, "DataDem", false);
  }
  DefinirVisivel(kGradeContratos, "CodigoContrato", false);
}

void TnRuvDPQualificacaoCadastral::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  AddFiltroGrade({.nome = kFiltroStatus,
                  .legenda = "Filtrar na Grid",
                  .itens = {"Exibir Todos", "Rejeitados, Processando, Pendente", "Rejeitados", "Qualificados"}},
                 [this](int item) {
                   static const char* const kFiltros[] = {"", "DescrStatus <> ", "DescrStatus = ", "DescrStatus = "};
                   static const char* const kValores[] = {"", "Qualificado", "Rejeitado", "Qualificado"};
                   FiltrarGrade(Tab(kGradeContratos),
                                item == 0 ? std::string()
                                          : kFiltros[item] + ValorParaFiltro(TnValor(std::string(kValores[item]))));
                 });
  AddAviso(kAvisoAlteracoesCaixa);
  AtualizarGraficoQualificados(true);
  SetGradeVisivel(kGradeResultados, false);
  AddFerramenta({.nome = kFerramentaQualificacaoOnline, .caption = "Qualificação Online", .atalho = "Ctrl+Q", .imagem = 283},
                [this] { QualificarOnline(); });
}

// "Exibir Todos" excludes the other choices: checking it leaves it alone,
// checking another unchecks it.
void TnRuvDPQualificacaoCadastral::npqPowerParamParamChange(TnpqParamItem& item, const TnValor& anterior) {
  TnDMPowerParamcxGrid::npqPowerParamParamChange(item, anterior);
  if (!IguaisSemCaixa(item.Alias(), "pStatus") || item.EhNulo()) return;
  const std::string novo = item.AsString();
  if (!BitLigado(novo, 1)) return;
  const bool tinhaTodos = !anterior.EhNulo() && BitLigado(anterior.ComoString(), 1);
  if (!tinhaTodos) {
    if (novo != "1") item.SetAsString("1");
    return;
  }
  std::string outros;
  for (int i = 2; i <= 4; ++i)
    if (BitLigado(novo, i)) outros += (outros.empty() ? "" : ";") + std::to_string(i);
  if (!outros.empty()) item.SetAsString(outros);
}

void TnRuvDPQualificacaoCadastral::npqPowerParamParamExit(TnpqParamItem& item) {
  TnDMPowerParamcxGrid::npqPowerParamParamExit(item);
  if (IguaisSemCaixa(item.Alias(), "pCodigoEmpresa")) AtualizarGraficoQualificados(false);
}

// ---------------------------------------------------------------- parameters and listing

void TnRuvDPQualificacaoCadastral::LerParametros() {
  cadastros_ = std::string(ApararEspacos(GetControlValues("pCadastros")));
  const TnpqParamItem& empresa = Param("pCodigoEmpresa");
  codigoEmpresa_ = empresa.EhNulo() ? 0 : empresa.AsInteger();
  codigoEstab_ = std::string(ApararEspacos(GetControlValues("pFilial")));
  codigoClassiForGan_ = std::string(ApararEspacos(GetControlValues("pOrgranorama")));
  qualificarDemitidos_ = GetControlValues("pQualificarDemitidos") == "1";
  const TnpqParamItem& demissao = Param("pDataDemissaoAPartir");
  dataDemissaoAPartir_ = demissao.EhNulo() ? std::nullopt : std::optional<TnData>(demissao.AsDate());
  const TnpqParamItem& pgto = Param("pDataPgtoTerc");
  dataPgtoTerc_ = pgto.EhNulo() ? std::nullopt : std::optional<TnData>(pgto.AsDate());
  codigoStatus_ = PegarCodigosStatus(GetControlValues("pStatus"));
  lido_ = true;
}

bool TnRuvDPQualificacaoCadastral::IncluiFuncionarios() const { return BitLigado(cadastros_, 1); }
bool TnRuvDPQualificacaoCadastral::IncluiTerceiros() const { return BitLigado(cadastros_, 2); }

std::string TnRuvDPQualificacaoCadastral::CondicaoDemissao() const {
  if (!qualificarDemitidos_) return " AND FC.DATADEM IS NULL";
  if (dataDemissaoAPartir_) return " AND ((FC.DATADEM IS NULL) OR (FC.DATADEM >= :pDataDemissao))";
  return {};
}

TnParametros TnRuvDPQualificacaoCadastral::ParametrosConsulta() const {
  TnParametros p;
  p.Tipado("pCodigoEmpresa", TnValor(std::int32_t{codigoEmpresa_}), TnTipoCampo::SmallInt);
  if (dataDemissaoAPartir_ && qualificarDemitidos_) p.Adicionar("pDataDemissao", TnValor(*dataDemissaoAPartir_));
  if (dataPgtoTerc_) p.Adicionar("pDataPgtoTerc", TnValor(*dataPgtoTerc_));
  return p;
}

// The payments of the company, one row per (third party, establishment,
// classification); from pDataPgtoTerc on when given (bound, never written
// into the text).
std::string PagamentosTerceiros(bool limitarData) {
  return std::string("(SELECT DISTINCT TP.CODIGOEMPRESA, TP.CODIGOTERC, TP.CODIGOESTAB, TP.CLASSIFORGAN"
                     " FROM TERCEIROPGTO TP WHERE TP.CODIGOEMPRESA = :pCodigoEmpresa") +
         (limitarData ? " AND TP.DATAPGTO >= :pDataPgtoTerc" : "") + ") TPS";
}

std::string TnRuvDPQualificacaoCadastral::SqlContratos(bool localNaDataDoResultado, bool statusTerceiros) const {
  const bool pendentes = IncluiPendentes(GetControlValues("pStatus"));
  std::vector<std::string> partes;
  if (IncluiFuncionarios()) {
    const std::string filtros = Intervalo("pFilial", "FL.CODIGOESTAB", codigoEstab_, kInclusaoInteiro) +
                                Intervalo("pOrgranorama", "FL.CLASSIFORGAN", codigoClassiForGan_, kInclusaoTexto) +
                                CondicaoDemissao();
    const std::string base =
        " FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA";
    partes.push_back(kSelecaoFuncionario + ColunasResultado("Q") + base +
                     " JOIN ESOCIALQUALIF Q ON Q.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" + kUltimoFuncionario +
                     (localNaDataDoResultado ? kLocalNaData : kLocalAtual) +
                     " WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa" + filtros +
                     FilterInterval("Q.STATUS", codigoStatus_, true, kInclusaoInteiro));
    if (pendentes)
      partes.push_back(kSelecaoFuncionario + ColunasPendente() + base + kLocalAtual +
                       " WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND NOT EXISTS (SELECT 1 FROM ESOCIALQUALIF Q"
                       " WHERE Q.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA)" +
                       filtros);
  }
  if (IncluiTerceiros()) {
    const std::string filtros = Intervalo("pFilial", "TPS.CODIGOESTAB", codigoEstab_, kInclusaoInteiro) +
                                Intervalo("pOrgranorama", "TPS.CLASSIFORGAN", codigoClassiForGan_, kInclusaoTexto);
    const std::string base = " FROM " + PagamentosTerceiros(dataPgtoTerc_.has_value()) +
                             " JOIN TERCEIRO T ON T.CODIGOTERC = TPS.CODIGOTERC";
    partes.push_back(kSelecaoTerceiro + ColunasResultado("Q") + base +
                     " JOIN ESOCIALQUALIFTERC Q ON Q.CODIGOTERC = T.CODIGOTERC" + kUltimoTerceiro + " WHERE 1 = 1" +
                     filtros + (statusTerceiros ? FilterInterval("Q.STATUS", codigoStatus_, true, kInclusaoInteiro) : ""));
    if (pendentes)
      partes.push_back(kSelecaoTerceiro + ColunasPendente() + base +
                       " WHERE NOT EXISTS (SELECT 1 FROM ESOCIALQUALIFTERC Q WHERE Q.CODIGOTERC = T.CODIGOTERC)" +
                       filtros);
  }
  std::string sql;
  for (const std::string& parte : partes) sql += (sql.empty() ? "" : " UNION ") + parte;
  return sql;
}

// Every field but the status and codes is copied as it is; the status and
// the codes by their names in the dictionary.
void TnRuvDPQualificacaoCadastral::CopiarLinha(const TnClientDataSet& origem, TnClientDataSet& destino) {
  destino.Append();
  for (int i = 0; i < destino.FieldCount(); ++i) {
    TnField& f = destino.Fields(i);
    if (f.Nome() == "DescrStatus") {
      f.DefinirValor(TnValor(NomeDoValor("STATUSQUALIF", origem.FieldByName("STATUS").Valor())));
      continue;
    }
    const std::string coluna = EmMaiusculas(f.Nome());
    const TnField* o = origem.FindField(coluna);
    if (!o) continue;
    const bool codigo = std::any_of(std::begin(kCodigos), std::end(kCodigos),
                                    [&](const TnCodigoQualif& c) { return f.Nome() == c.campo; });
    if (codigo)
      f.DefinirValor(o->EhNulo() ? TnValor() : TnValor(NomeDoValor(coluna, o->Valor())));
    else if (f.Nome() == "Obs" && !o->EhNulo())
      f.DefinirValor(TnValor(o->ComoString().substr(0, 150)));
    else
      f.DefinirValor(o->Valor());
  }
  destino.Post();
}

void TnRuvDPQualificacaoCadastral::CarregarContratos() {
  TnClientDataSet& grade = Tab(kGradeContratos);
  grade.EsvaziarLinhas();
  existeEmpregadoJaQualificado_ = false;
  SetFiltroGradeHabilitado(kFiltroStatus, false);
  const std::string sql = SqlContratos(false, true);
  if (sql.empty()) return;
  auto linhas = Contexto().Conexao().Abrir(sql + " ORDER BY 3, 4", ParametrosConsulta());
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.MostrarTexto("Aguarde, processando Contrato Empregado...");
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    CopiarLinha(*linhas, grade);
    if (!linhas->FieldByName("STATUS").EhNulo() && linhas->FieldByName("STATUS").ComoInteger() == 1)
      existeEmpregadoJaQualificado_ = true;
  }
  progresso.Fechar();
  SetFiltroGradeHabilitado(kFiltroStatus, grade.RecordCount() > 0);
  grade.First();
}

void TnRuvDPQualificacaoCadastral::Executar() {
  TnDMPowerParamcxGrid::Executar();
  SetGradeVisivel(kGradeResultados, false);
  LerParametros();
  AtualizarGraficoQualificados(false);
  CarregarContratos();
}

// ---------------------------------------------------------------- the gauge

void TnRuvDPQualificacaoCadastral::AtualizarGraficoQualificados(bool primeiraVez) {
  SetIndicador({.nome = kIndicadorQualificados, .legenda = "Qualificado", .valor = 0, .texto = "0%"});
  if (!lido_ || !Contexto().TemConexao()) return;
  const TnpqParamItem& empresa = Param("pCodigoEmpresa");
  const int codigo = primeiraVez && !carregouGrafico_ ? PegarEmpresaAtiva() : (empresa.EhNulo() ? 0 : empresa.AsInteger());
  carregouGrafico_ = true;
  std::vector<std::string> partes;
  if (IncluiFuncionarios()) {
    const std::string demissao = CondicaoDemissao();
    partes.push_back(
        "SELECT DISTINCT 1 AS TIPO, FC.CODIGOFUNCPESSOA AS CODIGO, Q.STATUS FROM FUNCCONTRATO FC"
        " JOIN ESOCIALQUALIF Q ON Q.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
        std::string(kUltimoFuncionario) +
        " WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND EXISTS (SELECT 1 FROM FUNCLOCAL FL WHERE FL.CODIGOEMPRESA ="
        " FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FL.DATATRANSF <= Q.DATA)" +
        demissao);
    partes.push_back(
        "SELECT DISTINCT 1 AS TIPO, FC.CODIGOFUNCPESSOA AS CODIGO, 4 AS STATUS FROM FUNCCONTRATO FC"
        " WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa AND NOT EXISTS (SELECT 1 FROM ESOCIALQUALIF Q WHERE"
        " Q.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA) AND EXISTS (SELECT 1 FROM FUNCLOCAL FL WHERE FL.CODIGOEMPRESA ="
        " FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR)" +
        demissao);
  }
  if (IncluiTerceiros()) {
    partes.push_back(
        "SELECT DISTINCT 2 AS TIPO, T.CODIGOTERC AS CODIGO, Q.STATUS FROM " + PagamentosTerceiros(false) +
        " JOIN TERCEIRO T ON T.CODIGOTERC = TPS.CODIGOTERC JOIN ESOCIALQUALIFTERC Q ON Q.CODIGOTERC = T.CODIGOTERC" +
        kUltimoTerceiro);
    partes.push_back("SELECT DISTINCT 2 AS TIPO, T.CODIGOTERC AS CODIGO, 4 AS STATUS FROM " +
                     PagamentosTerceiros(dataPgtoTerc_.has_value()) +
                     " JOIN TERCEIRO T ON T.CODIGOTERC = TPS.CODIGOTERC WHERE NOT EXISTS (SELECT 1 FROM"
                     " ESOCIALQUALIFTERC Q WHERE Q.CODIGOTERC = T.CODIGOTERC)");
  }
  if (partes.empty()) return;
  std::string sql;
  for (const std::string& parte : partes) sql += (sql.empty() ? "" : " UNION ") + parte;
  TnParametros p = ParametrosConsulta();
  p.Tipado("pCodigoEmpresa", TnValor(std::int32_t{codigo}), TnTipoCampo::SmallInt);
  auto linhas = Contexto().Conexao().Abrir(sql + " ORDER BY 1, 2", p);
  int qualificados = 0, total = 0;
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    ++total;
    if (linhas->FieldByName("STATUS").ComoInteger() == 1) ++qualificados;
  }
  const double percentual = PercentualQualificados(qualificados, total);
  SetIndicador({.nome = kIndicadorQualificados, .legenda = "Qualificado", .valor = percentual,
                .texto = LegendaPercentual(percentual)});
}

// ---------------------------------------------------------------- the grid

std::string TnRuvDPQualificacaoCadastral::CorDaCelula(std::string_view grade, int linha, std::string_view campo) {
  const TnClientDataSet& ds = Tab(grade);
  if (campo == "DescrStatus") {
    const std::string status = ds.Valor(linha, ds.FieldByName("DescrStatus").Indice()).ComoString();
    if (status == "Qualificado") return "green";
    if (status == "Rejeitado") return "red";
    if (status == "Pendente") return "#A52A2A";
    if (status == "Processando") return "#8B4513";
    return {};
  }
  if (!qualificarDemitidos_) return {};
  const bool demitido = !ds.Valor(linha, ds.FieldByName("DataDem").Indice()).EhNulo();
  if (demitido && (campo == "CodigoPessoa" || campo == "Nome" || campo == "DataDem")) return "red";
  return {};
}

std::optional<TnRegistroDaLinha> TnRuvDPQualificacaoCadastral::RegistroDeLinha(std::string_view grade, int linha) {
  const TnClientDataSet& ds = Tab(grade);
  const int tipo = ds.Valor(linha, ds.FieldByName("CodigoTipoContrato").Indice()).ComoInteger();
  const std::string codigo = ds.Valor(linha, ds.FieldByName("CodigoPessoa").Indice()).ComoString();
  const char* classe = tipo == 2 ? kClasseTerceiro : kClassePessoa;
  if (!nFindClass(classe)) return std::nullopt;
  return TnRegistroDaLinha{classe, tipo == 2 ? "Terceiro" : "Pessoa", tipo == 2 ? "CODIGOTERC" : "CODIGOFUNCPESSOA",
                           codigo};
}

// ---------------------------------------------------------------- the online run

std::map<std::pair<int, int>, TnRuvDPQualificacaoCadastral::TnPessoaDados>
TnRuvDPQualificacaoCadastral::CarregarDadosPessoas() {
  std::vector<std::string> partes;
  const std::string colunas = ", FP.CPFFUNC AS CPF, FP.PISFUNC AS PIS";
  if (IncluiFuncionarios())
    partes.push_back(
        "SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA, 1 AS CODIGOTIPOCONTRATO, CAST('Contrato de Funcionário' AS "
        "VARCHAR(70)) AS TIPOCONTRATO, FC.CODIGOFUNCPESSOA AS CODIGOPESSOA, FC.CODIGOFUNCCONTR AS CODIGOFUNCCONTR,"
        " FP.NOMEFUNC AS NOME, FP.DATANASC AS DATANASC" + colunas +
        " FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
        " JOIN EMPRESA E ON E.CODIGOEMPRESA = FC.CODIGOEMPRESA" +
        kLocalAtual + " WHERE FC.CODIGOEMPRESA = :pCodigoEmpresa" + CondicaoDemissao());
  if (IncluiTerceiros())
    partes.push_back(
        "SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA, 2 AS CODIGOTIPOCONTRATO, CAST('Contrato de Terceiro' AS VARCHAR(70))"
        " AS TIPOCONTRATO, T.CODIGOTERC AS CODIGOPESSOA, T.CODIGOTERC AS CODIGOFUNCCONTR, T.NOMETERC AS NOME,"
        " T.DATANASC AS DATANASC, T.CPFTERC AS CPF, T.PISTERC AS PIS FROM " +
        PagamentosTerceiros(dataPgtoTerc_.has_value()) +
        " JOIN TERCEIRO T ON T.CODIGOTERC = TPS.CODIGOTERC JOIN EMPRESA E ON E.CODIGOEMPRESA = TPS.CODIGOEMPRESA");
  std::map<std::pair<int, int>, TnPessoaDados> pessoas;
  if (partes.empty()) return pessoas;
  std::string sql;
  for (const std::string& parte : partes) sql += (sql.empty() ? "" : " UNION ") + parte;
  auto linhas = Contexto().Conexao().Abrir(sql + " ORDER BY 3, 5", ParametrosConsulta());
  for (linhas->First(); !linhas->Eof(); linhas->Next()) {
    TnPessoaDados d;
    d.codigoEmpresa = linhas->FieldByName("CODIGOEMPRESA").ComoInteger();
    d.nomeEmpresa = linhas->FieldByName("NOMEEMPRESA").ComoString();
    d.pessoa.codigoTipoContrato = linhas->FieldByName("CODIGOTIPOCONTRATO").ComoInteger();
    d.pessoa.codigoPessoa = linhas->FieldByName("CODIGOPESSOA").ComoInteger();
    d.pessoa.nome = linhas->FieldByName("NOME").ComoString();
    const TnField& nasc = linhas->FieldByName("DATANASC");
    if (!nasc.EhNulo()) d.pessoa.dataNasc = nasc.ComoData();
    d.pessoa.cpf = linhas->FieldByName("CPF").EhNulo() ? "" : linhas->FieldByName("CPF").ComoString();
    d.pessoa.pis = linhas->FieldByName("PIS").EhNulo() ? "" : linhas->FieldByName("PIS").ComoString();
    pessoas.emplace(std::make_pair(d.pessoa.codigoTipoContrato, d.pessoa.codigoPessoa), std::move(d));
  }
  return pessoas;
}

bool TnRuvDPQualificacaoCadastral::VerificarQualificadosSelecionados() {
  TnClientDataSet& grade = Tab(kGradeContratos);
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.MostrarTexto("Aguarde, verificando Empregado Selecionado como Qualificado...");
  const int selecionado = grade.FieldByName("Selecionado").Indice();
  const int status = grade.FieldByName("DescrStatus").Indice();
  for (int i = 0; i < grade.RecordCount(); ++i) {
    if (grade.Valor(i, selecionado).ComoInteger() != 1 || grade.Valor(i, status).ComoString() != "Qualificado") continue;
    progresso.Fechar();
    return nMessageDlg(kPerguntaQualificarNovamente, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0;
  }
  return false;
}

void TnRuvDPQualificacaoCadastral::Avisar(const char* problema, std::map<std::string, TnNoMensagem*>& nos,
                                          const TnPessoaDados& dados) {
  TnNoMensagem*& no = nos[problema];
  if (!no)
    no = MsgTree(TnTipoMensagem::Aviso,
                 std::to_string(dados.codigoEmpresa) + " " + dados.nomeEmpresa + " - " + problema);
  MsgTree(TnTipoMensagem::ItemLista,
          " Empregado: " + std::to_string(dados.pessoa.codigoPessoa) + " - " + dados.pessoa.nome, no);
}

void TnRuvDPQualificacaoCadastral::ValidarPessoaSelecionada(
    int linha, const std::map<std::pair<int, int>, TnPessoaDados>& pessoas,
    std::map<std::string, std::pair<int, int>>& chaves, std::vector<std::pair<int, int>>& processados) {
  const TnClientDataSet& grade = Tab(kGradeContratos);
  auto valor = [&](const char* campo) { return grade.Valor(linha, grade.FieldByName(campo).Indice()); };
  if (valor("Selecionado").ComoInteger() != 1) return;
  const std::pair<int, int> chaveContrato{valor("CodigoTipoContrato").ComoInteger(), valor("CodigoPessoa").ComoInteger()};
  processados.push_back(chaveContrato);
  const auto achada = pessoas.find(chaveContrato);
  if (achada == pessoas.end()) return;  // no longer a person of the company
  const TnPessoaDados& dados = achada->second;
  const TnPessoaQualif& p = dados.pessoa;
  const std::string chave = MontarChaveQualificacao(p.nome, p.dataNasc, p.cpf, p.pis);
  if (chaves.count(chave)) {
    Avisar(kMsgDadosDuplicados, nosAviso_, dados);
    return;
  }
  chaves.emplace(chave, chaveContrato);
  const char* problema = nullptr;
  if (!ValidarCPF(PegarCPFeSocial(p.cpf)))
    problema = kMsgCPFInvalidoQualif;
  else if (!ValidaPIS(PegarPISeSocial(p.pis)))
    problema = kMsgPISInvalidoQualif;
  else if (!ValidouDataNascimentoeSocial(p.dataNasc))
    problema = kMsgDataNascimentoInvalida;
  else if (!qualificarEmpregadoJaQualificado_ && valor("DescrStatus").ComoString() == "Qualificado")
    problema = kMsgJaQualificado;
  if (problema) {
    Avisar(problema, nosAviso_, dados);
    return;
  }
  pessoasSelecionadas_.push_back(p);
}

void TnRuvDPQualificacaoCadastral::RemoverContratosProcessados(const std::vector<std::pair<int, int>>& processados) {
  TnClientDataSet& grade = Tab(kGradeContratos);
  const std::string indice = grade.IndexFieldNames();
  grade.SetIndexFieldNames("CodigoTipoContrato;CodigoPessoa");
  for (const auto& [tipo, pessoa] : processados)
    while (grade.FindKey({TnValor(std::int32_t{tipo}), TnValor(std::int32_t{pessoa})})) grade.Delete();
  grade.SetIndexFieldNames(indice);
}

// Without a page driver the form stops at its first navigation; its
// message reaches the person and the results are shown as they are.
void TnRuvDPQualificacaoCadastral::ExecutarFormulario() {
  std::unique_ptr<ITnPaginaWeb> pagina = FabricaPagina() ? FabricaPagina()() : nullptr;
  TfrmeSocialQualifOnline form(
      Contexto().Conexao(), pagina.get(),
      [](const std::string& imagem) { return nPerguntarTexto(kMsgDigiteCodigo, imagem); },
      EnderecoInstalacao("TAVIREL_QUALIFICACAO_ENDERECO"), EnderecoInstalacao("TAVIREL_QUALIFICACAO_ENDERECO2"));
  try {
    form.Executar(pessoasSelecionadas_);
  } catch (const std::runtime_error& e) {
    MsgTree(TnTipoMensagem::Erro, e.what());
  }
}

void TnRuvDPQualificacaoCadastral::CarregarUltimaQualificacao() {
  TnClientDataSet& resultados = Tab(kGradeResultados);
  resultados.EsvaziarLinhas();
  const std::string sql = SqlContratos(true, false);
  if (sql.empty()) return;
  auto linhas = Contexto().Conexao().Abrir(sql + " ORDER BY 1, 3", ParametrosConsulta());
  SetGradeVisivel(kGradeResultados, true);
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.MostrarTexto("Aguarde, processando Qualifição Online...");
  for (const TnPessoaQualif& p : pessoasSelecionadas_)
    for (linhas->First(); !linhas->Eof(); linhas->Next())
      if (linhas->FieldByName("CODIGOTIPOCONTRATO").ComoInteger() == p.codigoTipoContrato &&
          linhas->FieldByName("CODIGOPESSOA").ComoInteger() == p.codigoPessoa) {
        CopiarLinha(*linhas, resultados);
        break;
      }
}

void TnRuvDPQualificacaoCadastral::QualificarOnline() {
  TnClientDataSet& grade = Tab(kGradeContratos);
  if (grade.RecordCount() == 0) return;
  if (!lido_) LerParametros();
  SetGradeVisivel(kGradeResultados, false);
  Tab(kGradeResultados).EsvaziarLinhas();
  nosAviso_.clear();
  pessoasSelecionadas_.clear();
  qualificarEmpregadoJaQualificado_ = VerificarQualificadosSelecionados();
  {
    const auto pessoas = CarregarDadosPessoas();
    std::map<std::string, std::pair<int, int>> chaves;
    std::vector<std::pair<int, int>> processados;
    TnFraProgresso progresso;
    progresso.MostrarSimples();
    progresso.MostrarTexto("Aguarde, processando Contrato Empregado...");
    for (int i = 0; i < grade.RecordCount(); ++i) ValidarPessoaSelecionada(i, pessoas, chaves, processados);
    progresso.Fechar();
    RemoverContratosProcessados(processados);
  }
  if (pessoasSelecionadas_.empty()) return;
  ExecutarFormulario();
  CarregarUltimaQualificacao();
  AtualizarGraficoQualificados(false);
  if (!existeEmpregadoJaQualificado_) CarregarContratos();
  if (GradeVisivel(kGradeResultados)) SetTabAtiva(kGradeResultados);
}

}  // namespace corvane

namespace nRuvDPQualificacaoCadastral_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPQualificacaoCadastral>(
                                           corvane::kFatosQualificacaoCadastral));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPQualificacaoCadastral_U
