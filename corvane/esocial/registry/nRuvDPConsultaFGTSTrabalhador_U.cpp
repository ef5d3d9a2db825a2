#include "nRuvDPConsultaFGTSTrabalhador_U.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nruvTipoValorFGTS_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kAreaTrabalhoConsultaFGTSTrabalhador = "TnRuvDPAreaTrabalhoeSocialWidget";

constexpr TnFatosClasse kFatosConsultaFGTS{.categoria = menu::kConsultasGerais,
                                           .caption = "Consulta FGTS Por Trabalhador",
                                           .ordem = 80,
                                           .imageIndex = 397,
                                           .criarMenu = false,
                                           .areaTrabalho = kAreaTrabalhoConsultaFGTSTrabalhador,
                                           .areaTrabalhoNaNuvem = false};

struct TnColuna {
  const char* nome;
  TnDefTipo tipo;
  const char* legenda;
  const char* formato;
  bool visivel;
};
const TnColuna kColunas[] = {
    {"CODIGOFUNCCONTR", {TnTipoCampo::Integer}, "Código", "", true},
    {"FUNCIONARIO", {TnTipoCampo::String, 100}, "Funcionário", "", true},
    {"CPFFUNC", {TnTipoCampo::String, 14}, "CPF", "", true},
    {"NRINSC", {TnTipoCampo::String, 18}, "Estabelecimento", "", true},
    {"LOTACAO", {TnTipoCampo::String, 100}, "Lotação", "", true},
    {"MATRICULA", {TnTipoCampo::String, 30}, "Matrícula", "", true},
    {"DATADEM", {TnTipoCampo::Date}, "Demissão", "", true},
    {"DESCTPVALOR", {TnTipoCampo::String, 150}, "Tipo Valor FGTS", "", false},
    {"TPVALOR", {TnTipoCampo::Float}, "%FGTS", "", true},
    {"BASETAVIREL", {TnTipoCampo::Float}, "Base FGTS Tavirel", "#,##0.00", true},
    {"BASERETORNO", {TnTipoCampo::Float}, "Base FGTS/eSocial", "#,##0.00", true},
    {"BASEDIFERENCA", {TnTipoCampo::Float}, "Base FGTS Diferença", "#,##0.00", true},
    {"DEPTAVIREL", {TnTipoCampo::Float}, "Dep. FGTS Tavirel", "#,##0.00", true},
    {"DEPRETORNO", {TnTipoCampo::Float}, "Dep. FGTS/eSocial", "#,##0.00", true},
    {"DEPDIFERENCA", {TnTipoCampo::Float}, "Dep. FGTS Diferença", "#,##0.00", true},
    {"TEMRESCISAO", {TnTipoCampo::SmallInt}, "Tem Rescisão", "", false},
    {"TEMDIFERENCA", {TnTipoCampo::SmallInt}, "Tem Diferença", "", false},
    {"DESCRICAOTAVIREL", {TnTipoCampo::SmallInt}, "Descrição Tavirel", "", false},
};

int Inteiro(const std::string& texto, int padrao) {
  const std::string_view t = ApararEspacos(texto);
  if (t.empty()) return padrao;
  try {
    return static_cast<int>(TnValor(std::string(t)).ComoInteger());
  } catch (const std::exception&) {
    return padrao;
  }
}

std::string Juntar(const std::set<int>& codigos) {
  if (codigos.empty()) return "0";
  std::set<std::string> textos;  // sorted as text
  for (int c : codigos) textos.insert(std::to_string(c));
  std::string lista;
  for (const std::string& t : textos) lista += (lista.empty() ? "" : ";") + t;
  return lista;
}

double Numero(const TnLinhaFGTS& linha, const char* coluna) {
  auto it = linha.find(coluna);
  return it == linha.end() || it->second.EhNulo() ? 0.0 : it->second.ComoDouble();
}
int Int(const TnLinhaFGTS& linha, const char* coluna) {
  auto it = linha.find(coluna);
  return it == linha.end() || it->second.EhNulo() ? 0 : static_cast<int>(it->second.ComoInteger());
}
TnValor ValorDe(const TnLinhaFGTS& linha, const char* coluna) {
  auto it = linha.find(coluna);
  return it == linha.end() ? TnValor() : it->second;
}

// The month of a text date the panel holds ("dd/mm/yyyy", "mm/yyyy" or ISO).
std::optional<TnData> LerCompetencia(std::string_view texto) {
  const std::string t(ApararEspacos(texto));
  if (auto d = TnData::LerBR(t)) return d;
  if (auto d = TnData::LerBR("01/" + t)) return d;
  if (t.size() >= 10 && t[4] == '-') {
    const int ano = Inteiro(t.substr(0, 4), 0), mes = Inteiro(t.substr(5, 2), 0);
    if (ano > 0 && mes >= 1 && mes <= 12) return TnData::DeAnoMesDia(ano, mes, 1);
  }
  return std::nullopt;
}

TnValor ConferirCompetenciaDezembro(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const std::optional<TnData> d = LerCompetencia(ArgTexto(a, 0));
  return TnValor(d && d->Mes() == 12);
}

TnValor PegaCodigoEmpresa(const TnArgumentosExpressao&, ITnLinhaExpressao&) {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  return TnValor(contexto ? contexto->PegarValorExternalVar("gCodigoEmpresa") : std::string());
}

void RegistrarFuncoes() {
  TnFieldExpressionFunctions& f = FieldExpressionFunctions();
  f.RegisterFunction(kFuncConferirCompetenciaDezembro, ConferirCompetenciaDezembro);
  f.RegisterFunction(kFuncPegaCodigoEmpresa, PegaCodigoEmpresa);
}
void DesregistrarFuncoes() {
  TnFieldExpressionFunctions& f = FieldExpressionFunctions();
  f.UnregisterFunction(kFuncConferirCompetenciaDezembro);
  f.UnregisterFunction(kFuncPegaCodigoEmpresa);
}

std::vector<TnLinhaFGTS> Linhas(TnClientDataSet& ds) {
  std::vector<TnLinhaFGTS> linhas;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    TnLinhaFGTS linha;
    for (int i = 0; i < ds.FieldCount(); ++i) linha[EmMaiusculas(ds.Fields(i).Nome())] = ds.Fields(i).Valor();
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

}  // namespace

TRecListaFuncionarios MontarListasFuncionarios(const std::vector<TnLinhaFGTS>& retorno,
                                               const std::vector<TnLinhaFGTS>& folha) {
  std::set<int> geral, demitidos;
  for (const auto* lado : {&retorno, &folha})
    for (const TnLinhaFGTS& l : *lado) {
      geral.insert(Int(l, "CODIGOFUNCCONTR"));
      if (!ValorDe(l, "DATADEM").EhNulo()) demitidos.insert(Int(l, "CODIGOFUNCCONTR"));
    }
  return {Juntar(demitidos), Juntar(geral)};
}

void TnRuvDPConsultaFGTSTrabalhador::DataModuleCreate() {
  TnDMPowerParamcxTab::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnRuvDPConsultaFGTSTrabalhador::CriarParametros() {
  TnDMPowerParamcxTab::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddItemEntrada("pCompetencia", "Competência", "DICDATAMESANO")
      .SetControle(TnControleParam::MesAno)
      .SetRequired(true)
      .SetHint("Informe a Competência");
  p.AddItem("pIndicativo", "Indicação de Apuração", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("1 - Mensal=1;2 - Anual (13° salário)=2")
      .SetValorPadrao("1")
      .SetExpressao(TnSlotExpressao::Enabled, std::string(kFuncConferirCompetenciaDezembro) + "(pCompetencia)");
  p.AddSeparador("Filtros");
  p.AddItem("pEmissaoGuia", "Emissão Guia", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Guia Rápida=0;Guia Parametrizada=1")
      .SetValorPadrao("1")
      .SetEnabled(false);
  p.AddItem("pTiposDebitos", "Tipo Débito", {TnTipoCampo::String, 10}, TnControleParam::CheckList)
      .SetNomesValores("Mensal=0;Rescisório=1");
  p.AddItem("pCodigoEmpresa", "Código Empresa", {TnTipoCampo::Integer})
      .SetRequired(true)
      .SetValorPadrao(Contexto().PegarValorExternalVar("gCodigoEmpresa"));
  p.AddItem("pCodigoEstab", "Filial", {TnTipoCampo::Integer});
  p.AddItemEntrada("pCodigoFuncPessoa", "Funcionários", "CODIGOFUNCCONTR")
      .SetTipo({TnTipoCampo::String, 250})
      .SetControle(TnControleParam::MultiSelecao);
  p.AddItem("pCodigoLotacao", "Lotação", {TnTipoCampo::Integer});
  p.AddItemEntrada("pCodigosCategoria", "Categoria eSocial", "CATEGESOCIAL");
  p.AddItem("pListar", "Listar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Listar todos os trabalhadores=0;Listar somente trabalhadores com diferença=1")
      .SetValorPadrao("0");
  p.AddItem("pTipoConsulta", "Tipo da Consulta", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores("Sintética=1;Analítica=2")
      .SetValorPadrao("1")
      .SetRequired(true);
}

// Outside December the indication goes back to the monthly one.
void TnRuvDPConsultaFGTSTrabalhador::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParamcxTab::ParamChange(item);
  if (!IguaisSemCaixa(item.Alias(), "pCompetencia")) return;
  const std::optional<TnData> d = LerCompetencia(GetControlValues("pCompetencia"));
  if ((!d || d->Mes() != 12) && GetControlValues("pIndicativo") != "1") SetControlValues("pIndicativo", "1");
}

void TnRuvDPConsultaFGTSTrabalhador::AntesConfigurar() {
  TnDMPowerParamcxTab::AntesConfigurar();
  TnClientDataSet& ds = AddTabResultado(kGradeConsultaFGTS, "Consulta FGTS Por Trabalhador");
  for (const TnColuna& c : kColunas) {
    TnField& f = ds.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    f.DisplayFormat = c.formato;
    f.Visible = c.visivel;
    if (std::string_view(c.nome) == "NRINSC") f.EditMask = "99.999.999/9999-99;0";
  }
  ds.CreateDataSet();
  ds.SetnLogChanges(false);
}

void TnRuvDPConsultaFGTSTrabalhador::ConfigurarCxGrid() {
  TnDMPowerParamcxTab::ConfigurarCxGrid();
  SomenteLeituraExceto(kGradeConsultaFGTS, {});
  for (const TnColuna& c : kColunas) DefinirVisivel(kGradeConsultaFGTS, c.nome, c.visivel);
}

void TnRuvDPConsultaFGTSTrabalhador::ValidarDado() {
  TnDMPowerParamcxTab::ValidarDado();
  const int empresa = Inteiro(GetControlValues("pCodigoEmpresa"), 0);
  if (!TneSocialUtil::EhLeiauteSimplicado01_01_00(empresa)) throw EnParam("pCodigoEmpresa", kMsgFGTSSomenteSimplificado);
  // The contracts are an interval of codes: anything else is refused here.
  (void)FilterInterval("CODIGOFUNCCONTR", GetControlValues("pCodigoFuncPessoa"));
}

void TnRuvDPConsultaFGTSTrabalhador::LerEstado() {
  FCodigoEmpresa = Inteiro(GetControlValues("pCodigoEmpresa"), 0);
  const std::optional<TnData> compet = LerCompetencia(GetControlValues("pCompetencia"));
  FCompetencia = compet ? compet->InicioDoMes() : TnData();
  FIndicativo = static_cast<TnIndicativoConsulta>(Inteiro(GetControlValues("pIndicativo"), 0));
  FTipoConsulta = static_cast<TnTipoConsulta>(Inteiro(GetControlValues("pTipoConsulta"), 1));
  FCodigoFuncPessoa = GetControlValues("pCodigoFuncPessoa");
  FEmissaoGuia = Inteiro(GetControlValues("pEmissaoGuia"), 0);
  FTipoDebito = std::string(ApararEspacos(GetControlValues("pTiposDebitos")));
  FCodigoFilial = Inteiro(GetControlValues("pCodigoEstab"), 0);
  FCodigoCategoria = Inteiro(GetControlValues("pCodigosCategoria"), 0);
  FCodigoLotacao = Inteiro(GetControlValues("pCodigoLotacao"), 0);
  FListarComDiferenca = Inteiro(GetControlValues("pListar"), 0) == 1;
}

std::vector<TnLinhaFGTS> TnRuvDPConsultaFGTSTrabalhador::Carregar(int lado) {
  TnDMConexao& conexao = Contexto().Conexao();
  auto sql = TnRuvDebitoFGTSSQL::New(TnConsultaOuDM::Consulta, FCodigoEmpresa);
  sql->EmissaoGuia(FEmissaoGuia)
      .Categoria(FCodigoCategoria)
      .Indicativo(FIndicativo)
      .TipoConsulta(FTipoConsulta)
      .Competencia(FCompetencia)
      .Contratos(FCodigoFuncPessoa)
      .Lado(lado);
  auto ds = conexao.Abrir(sql->SQL(conexao.PegarTipoCon()));
  return Linhas(*ds);
}

void TnRuvDPConsultaFGTSTrabalhador::CarregarRescisoes(const std::string& demitidos) {
  emiteGRFC_.clear();
  auto ds = Contexto().Conexao().Abrir(
      "SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, C.EMITEGRFC FROM RESCISAO R JOIN CAUSADEMISSAO C ON "
      "C.CODIGOCAUSA = R.CODIGOCAUSA WHERE R.CODIGOEMPRESA = " +
      std::to_string(FCodigoEmpresa) + FilterInterval("R.CODIGOFUNCCONTR", demitidos));
  for (ds->First(); !ds->Eof(); ds->Next())
    emiteGRFC_[ds->FieldByName("CODIGOFUNCCONTR").ComoInteger()] =
        std::string(ApararEspacos(ds->FieldByName("EMITEGRFC").ComoString()));
}

// The establishment of each contract at the end of the competence month:
// its latest transfer up to then.
void TnRuvDPConsultaFGTSTrabalhador::CarregarLocais(const std::string& geral) {
  estabelecimento_.clear();
  if (FCodigoFilial <= 0 || FCompetencia.EhZero()) return;
  TnDMConexao& conexao = Contexto().Conexao();
  auto ds = conexao.Abrir(
      "SELECT FL.CODIGOEMPRESA, FL.CODIGOFUNCCONTR, FL.DATATRANSF, FL.CODIGOESTAB FROM FUNCLOCAL FL "
      "WHERE FL.CODIGOEMPRESA = " + std::to_string(FCodigoEmpresa) + " AND FL.DATATRANSF <= " +
      ValorParaSQL(TnValor(FCompetencia.FimDoMes()), conexao.PegarTipoCon()) +
      FilterInterval("FL.CODIGOFUNCCONTR", geral) + " ORDER BY 1, 2, 3");
  for (ds->First(); !ds->Eof(); ds->Next())
    estabelecimento_[ds->FieldByName("CODIGOFUNCCONTR").ComoInteger()] = ds->FieldByName("CODIGOESTAB").ComoInteger();
}

bool TnRuvDPConsultaFGTSTrabalhador::Filtrada(const TnLinhaFGTS& linha) const {
  const int contrato = Int(linha, "CODIGOFUNCCONTR");
  // Both debt types, or none, filter nothing.
  if (!FTipoDebito.empty() && FTipoDebito != "0;1") {
    const TnValor dem = ValorDe(linha, "DATADEM");
    const bool ateACompetencia = !dem.EhNulo() && dem.ComoData().InicioDoMes() <= FCompetencia;
    if (FTipoDebito == "0" && ateACompetencia) return true;
    if (FTipoDebito == "1") {
      auto rescisao = emiteGRFC_.find(contrato);
      if (rescisao == emiteGRFC_.end() || rescisao->second != FTipoDebito || !ateACompetencia) return true;
    }
  }
  if (FListarComDiferenca && Int(linha, "TEMDIFERENCA") == 0) return true;
  if (FCodigoFilial > 0) {
    auto local = estabelecimento_.find(contrato);
    if (local == estabelecimento_.end() || local->second != FCodigoFilial) return true;
  }
  if (FCodigoLotacao >= 1 && Int(linha, "CODIGOLOTACAO") != FCodigoLotacao) return true;
  return false;
}

void TnRuvDPConsultaFGTSTrabalhador::Incluir(const TnLinhaFGTS& linha) {
  TnClientDataSet& ds = Tab(kGradeConsultaFGTS);
  ds.Append();
  for (const TnColuna& c : kColunas) {
    auto it = linha.find(c.nome);
    if (it != linha.end()) ds.FieldByName(c.nome).DefinirValor(it->second);
  }
  if (FTipoConsulta == TnTipoConsulta::Analitica && Int(linha, "DESCRICAOTAVIREL") != 1) {
    const std::string codigo(ApararEspacos(ds.FieldByName("DESCTPVALOR").ComoString()));
    if (!codigo.empty()) {
      const TnruvTipoValorFGTS tipo = TnruvTipoValorFGTSEnum::ValueToEnum(Inteiro(codigo, 0));
      // A code outside the table keeps its number.
      if (TnruvTipoValorFGTSEnum::EhValido(tipo))
        ds.FieldByName("DESCTPVALOR").DefinirValor(TnValor(TnruvTipoValorFGTSEnum::GetName(tipo, TINAME)));
    }
  }
  if (Numero(linha, "DEPRETORNO") == 0)
    ds.FieldByName("DEPRETORNO")
        .DefinirValor(TnValor(std::round(Numero(linha, "BASERETORNO") * Numero(linha, "TPVALOR")) / 100));
  ds.Post();
}

void TnRuvDPConsultaFGTSTrabalhador::Executar() {
  TnDMPowerParamcxTab::Executar();
  LerEstado();
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.MostrarTexto("Carregando consulta FGTS por funcionários...");
  MsgTree(TnTipoMensagem::Aviso, kNotaBaseFGTSZero);
  TnClientDataSet& resultado = Tab(kGradeConsultaFGTS);
  resultado.EmptyDataSet();
  progresso.MostrarTexto("Carregando dados de retorno 5003.");
  const std::vector<TnLinhaFGTS> retorno = Carregar(kLadoRetorno);
  progresso.MostrarTexto("Carregando dados tavirel.");
  std::vector<TnLinhaFGTS> folha = Carregar(kLadoFolha);
  const TRecListaFuncionarios listas = MontarListasFuncionarios(retorno, folha);
  progresso.MostrarTexto("Carregando informações de funcionários com rescisão.");
  CarregarRescisoes(listas.AListaDemitidos);
  progresso.MostrarTexto("Carregando informações de locais funcionários.");
  CarregarLocais(listas.AListaGeral);
  progresso.MostrarTexto("Configurando registros em tela.");
  // A worker in the return shows its return rows (the payroll beside them);
  // one only in the payroll, its payroll rows.
  std::set<int> comRetorno;
  for (const TnLinhaFGTS& l : retorno) comRetorno.insert(Int(l, "CODIGOFUNCCONTR"));
  for (const TnLinhaFGTS& l : retorno)
    if (!Filtrada(l)) Incluir(l);
  for (const TnLinhaFGTS& l : folha)
    if (!comRetorno.count(Int(l, "CODIGOFUNCCONTR")) && !Filtrada(l)) Incluir(l);
  resultado.FieldByName("DESCTPVALOR").Visible = FTipoConsulta == TnTipoConsulta::Analitica;
  ConfigurarGridFields();
  TnGerentecxGrid& gerente = GetGerenteGrid();
  const std::vector<std::string> somados = {"BASETAVIREL", "BASERETORNO", "BASEDIFERENCA",
                                            "DEPTAVIREL",  "DEPRETORNO",  "DEPDIFERENCA"};
  gerente.CriarColunasSomatoriasNoRodapeParaFieldsNumericos(somados);
  gerente.CriarColunasSomatoriasNoRodapeDeGrupoParaFieldsNumericos(somados);
  gerente.CriarGrupoPelosCampos({"NRINSC"});
  gerente.ExpandirTodos();
  resultado.First();
}

// The web client paints a row with a difference red; elsewhere the cells:
// the bases (and the worker's identity) when they differ and the worker has
// no termination, the deposits (and the identity) when they differ.
std::string TnRuvDPConsultaFGTSTrabalhador::CorDaCelula(std::string_view grade, int linha, std::string_view campo) {
  const TnClientDataSet& ds = Tab(grade);
  auto valor = [&](const char* nome) { return ds.Valor(linha, ds.FieldByName(nome).Indice()); };
  auto numero = [&](const char* nome) {
    const TnValor v = valor(nome);
    return v.EhNulo() ? 0.0 : v.ComoDouble();
  };
  if (EhHttpExe()) return !valor("TEMDIFERENCA").EhNulo() && valor("TEMDIFERENCA").ComoInteger() == 1 ? kCorDiferenca : "";
  const TnValor texto = valor(std::string(campo).c_str());
  if (texto.EhNulo() || ApararEspacos(texto.ComoString()).empty()) return {};
  const bool identidade = campo == "CODIGOFUNCCONTR" || campo == "FUNCIONARIO" || campo == "CPFFUNC";
  const bool base = campo == "BASETAVIREL" || campo == "BASERETORNO" || campo == "BASEDIFERENCA";
  const bool deposito = campo == "DEPTAVIREL" || campo == "DEPRETORNO" || campo == "DEPDIFERENCA";
  const bool rescisao = !valor("TEMRESCISAO").EhNulo() && valor("TEMRESCISAO").ComoInteger() == 1;
  if ((base || identidade) && numero("BASETAVIREL") != numero("BASERETORNO") && !rescisao) return kCorDiferenca;
  if ((deposito || identidade) && numero("DEPTAVIREL") != numero("DEPRETORNO")) return kCorDiferenca;
  return {};
}

}  // namespace corvane

namespace nRuvDPConsultaFGTSTrabalhador_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarFuncoes, .aoFinalizar = corvane::DesregistrarFuncoes},
                                   fw::Classe<corvane::TnRuvDPConsultaFGTSTrabalhador>(corvane::kFatosConsultaFGTS));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPConsultaFGTSTrabalhador_U
