#include "nRuvDPCalculoProgFerias_U.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMProgFerias_U.h"
#include "nRuvDMReciboFerias_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nActAbrirProcesso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nControleConexao_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nConfiguracaoRuv_U.h"
#include "platform/payroll/engine/nOrdenarEventos_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"
#include "platform/payroll/engine/nRuvGerenteNotificacao_U.h"
#include "platform/payroll/engine/nUtilCalculo_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace bookkeeping;

namespace {

constexpr TnFatosClasse kFatosCalculoProgFerias{.categoria = menu::kDireitoFerias,
                                                .caption = kCaptionCalculoProgFerias,
                                                .ordem = 101,
                                                .areaTrabalho = kAreaTrabalhoCalculoProgFerias};

constexpr const char* kChaveRecibo = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS";
constexpr const char* kChaveSelecao = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;INICPROGFERIAS";

// The grid's fields: name, type, caption (empty: hidden, a carrier of the
// row's schedule values).
struct TnCampoGrade {
  const char* nome;
  TnDefTipo tipo;
  const char* legenda;
  bool visivel;
};

const TnCampoGrade kCamposGrade[] = {
    {"Calcular", {TnTipoCampo::String, 1}, "Calcular", true},
    {"CodigoEmpresa", {TnTipoCampo::Integer}, "Empresa", false},
    {"NomeEmpresa", {TnTipoCampo::String, 100}, "Nome da Empresa", false},
    {"CodigoFuncContr", {TnTipoCampo::Integer}, "Contrato do Empregado", true},
    {"NOMEFUNC", {TnTipoCampo::String, 100}, "Nome", true},
    {"DataInicial", {TnTipoCampo::Date}, "Data Inicial", true},
    {"InicioFerias", {TnTipoCampo::Date}, "Início Férias", true},
    {"FinalFerias", {TnTipoCampo::Date}, "Final Férias", true},
    {"SEQRECIBOFERIAS", {TnTipoCampo::Integer}, "Seq. Recibo Férias", true},
    {"DiasFerias", {TnTipoCampo::Integer}, "Dias Férias", true},
    {"DiasAbono", {TnTipoCampo::Integer}, "Dias Abono", true},
    {"PagaAdto13", {TnTipoCampo::String, 1}, "Paga Adto. de 13º", true},
    {"PagaUmTerco", {TnTipoCampo::String, 3}, "Paga 1/3 férias", true},
    {"DataPgto", {TnTipoCampo::Date}, "Data do Pgto", true},
    {"DescAdto", {TnTipoCampo::String, 1}, "Desc. Adto", true},
    {"FimProgFerias", {TnTipoCampo::Date}, "Fim Férias", true},
    {"StatusOrig", {TnTipoCampo::String, 1}, "Situação Original", false},
    {"ConcessaoAbono", {TnTipoCampo::Integer}, "Concessão do Abono", false},
    {"DiasDobroFerias", {TnTipoCampo::FMTBCD, 0, 18, 2}, "Dias Dobro Férias", false},
    {"DiasDobroAbono", {TnTipoCampo::FMTBCD, 0, 18, 2}, "Dias Dobro Abono", false},
    {"DescontosSindicais", {TnTipoCampo::Integer}, "Descontos Sindicais", false},
    {"CompetenciaInicial", {TnTipoCampo::Date}, "Competência Inicial", false},
    {"DescontarVales", {TnTipoCampo::Integer}, "Descontar Vales", false},
    {"NumerodeParcelas", {TnTipoCampo::Integer}, "Número de Parcelas", false},
    {"DescontarParcelas", {TnTipoCampo::Integer}, "Descontar Parcelas", false},
};

// A grid field and the column of the selection it takes.
const std::pair<const char*, const char*> kColunasGrade[] = {
    {"CodigoEmpresa", "CODIGOEMPRESA"},     {"CodigoFuncContr", "CODIGOFUNCCONTR"},
    {"DataInicial", "DATAINICIAL"},         {"InicioFerias", "INICPROGFERIAS"},
    {"FinalFerias", "FIMPROGFERIAS"},       {"SEQRECIBOFERIAS", "SEQRECIBOFERIAS"},
    {"DiasFerias", "DIASFERIAS"},           {"DiasAbono", "DIASABONO"},
    {"PagaAdto13", "PAGAADTO13"},           {"PagaUmTerco", "PAGAUMTERCO"},
    {"DataPgto", "DATAPGTO"},               {"DescAdto", "DESCADTO"},
    {"FimProgFerias", "FIMPROGFERIAS"},     {"ConcessaoAbono", "CONCESSAOABONO"},
    {"DiasDobroFerias", "DIASDOBROFERIAS"}, {"DiasDobroAbono", "DIASDOBROABONO"},
    {"DescontosSindicais", "DESCTAXASIND"}, {"CompetenciaInicial", "COMPETINICIAL"},
    {"DescontarVales", "DESCPARVALE"},      {"NumerodeParcelas", "NUMEROPARCELA"},
    {"DescontarParcelas", "DESCONTPARCELA"},
};

// The missing-data check: the grid field and its name in the entry.
const std::pair<const char*, const char*> kCamposObrigatorios[] = {
    {"DiasFerias", " Dias Ferias,"}, {"DiasAbono", " Dias Abono,"},  {"PagaAdto13", " Paga Adto 13,"},
    {"DataPgto", " Data Pgto,"},     {"DescAdto", " Desc Adto,"},    {"FinalFerias", " Data Final Férias,"},
};

// The selection's columns: the schedule row, the start of the receipt found
// for it (MARCADOR) and the receipt's sequence and origin.
constexpr const char* kSQLColunas =
    "SELECT P.CODIGOEMPRESA , P.CODIGOFUNCCONTR , P.DATAINICIAL , P.INICPROGFERIAS , P.FIMPROGFERIAS , "
    "P.DIASFERIAS , P.DIASABONO , P.DATAABONO , P.PAGAADTO13 , P.PAGAUMTERCO , P.DATAPGTO , P.DESCADTO , "
    "RF.DATAINICIALFERIAS AS MARCADOR , P.CONCESSAOABONO , P.DIASDOBROFERIAS , P.DIASDOBROABONO , "
    "P.DESCTAXASIND , P.COMPETINICIAL , P.DESCPARVALE , P.NUMEROPARCELA , P.DESCONTPARCELA , 1 AS SEQRECIBOFERIAS, "
    "CAST(NULL AS SMALLINT) AS ORIGEMCALCULO "
    "FROM PROGFERIAS P "
    "LEFT OUTER JOIN RECIBOFERIAS RF "
    "ON RF.CODIGOEMPRESA     = P.CODIGOEMPRESA "
    "AND RF.CodigoFuncContr   = P.CodigoFuncContr "
    "AND RF.DATAINICIAL       = P.DATAINICIAL "
    "AND RF.DATAINICIALFERIAS = P.INICPROGFERIAS ";

// The schedule row's dates to disregard onto the receipt's, column by
// column; a date the receipt already holds is left alone.
constexpr const char* kSQLCopiarDiasDesconsiderar =
    "INSERT INTO RECIBOFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
    "SEQRECIBOFERIAS, DATA) SELECT DISTINCT P.CODIGOEMPRESA, P.CODIGOFUNCCONTR, P.DATAINICIAL, P.INICPROGFERIAS, "
    "CAST(:SEQRECIBOFERIAS AS INTEGER), P.DATA FROM PROGFERIASDIASDESCON P WHERE P.CODIGOEMPRESA = :CODIGOEMPRESA "
    "AND P.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND P.DATAINICIAL = :DATAINICIAL AND P.INICPROGFERIAS = "
    ":INICPROGFERIAS AND NOT EXISTS (SELECT 1 FROM RECIBOFERIASDIASDESCON R WHERE R.CODIGOEMPRESA = "
    "P.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR AND R.DATAINICIAL = P.DATAINICIAL AND "
    "R.DATAINICIALFERIAS = P.INICPROGFERIAS AND R.SEQRECIBOFERIAS = :SEQRECIBOFERIAS AND R.DATA = P.DATA)";

constexpr const char* kSQLExcluirEventosRecibo =
    "DELETE FROM FERIASEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D AND "
    "DATAINICIALFERIAS = :I AND NOT EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = :E AND "
    "R.CODIGOFUNCCONTR = :C AND R.DATAINICIAL = :D AND R.DATAINICIALFERIAS = :I)";
constexpr const char* kSQLExcluirDiasDesconsiderarRecibo =
    "DELETE FROM RECIBOFERIASDIASDESCON WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D AND "
    "DATAINICIALFERIAS = :I AND NOT EXISTS (SELECT 1 FROM RECIBOFERIAS R WHERE R.CODIGOEMPRESA = :E AND "
    "R.CODIGOFUNCCONTR = :C AND R.DATAINICIAL = :D AND R.DATAINICIALFERIAS = :I)";

constexpr const char* kSQLPeriodoMensal =
    " select CodigoPerCalculo ,DataInicialFolha ,DataFinalFolha ,DataPgto ,DataPgtoDiret from PeriodoCalculo "
    "where CodigoEmpresa = :pCodigoEmpresa and Compet = :pCompet and CodigoTipoCalc = :pCodigoTipoCalc";

constexpr const char* kSQLReciboSelecionado =
    "SELECT T.* FROM RECIBOFERIAS T WHERE T.TIPORECIBO IN (1, 2) AND T.DATAINICIALFERIAS BETWEEN :pCompetIni AND "
    ":pCompetFim";
constexpr const char* kOrdemRecibos =
    " ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIAL, T.DATAINICIALFERIAS, T.SEQRECIBOFERIAS";

constexpr const char* kSQLExisteProgFerias =
    "SELECT 1 FROM PROGFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATAINICIAL = :D AND "
    "INICPROGFERIAS = :I";

std::string Aparado(const std::string& texto) { return std::string(ApararEspacos(texto)); }

std::string Juntar(const std::vector<std::string>& itens, std::string_view separador) {
  std::string texto;
  for (const std::string& item : itens) {
    if (item.empty()) continue;
    if (!texto.empty()) texto += separador;
    texto += item;
  }
  return texto;
}

// The grid's display frozen for the scope's life.
struct TnGradeCongelada {
  explicit TnGradeCongelada(TnClientDataSet& ds) : ds_(ds) { ds_.DisableControls(); }
  ~TnGradeCongelada() { ds_.EnableControls(); }
  TnClientDataSet& ds_;
};

std::string CompetenciaTexto(TnData compet) {
  const std::string br = compet.InicioDoMes().ParaTextoBR();  // "01/03/2026"
  return br.substr(3);
}

}  // namespace

// ---------------------------------------------------------------- texts

std::string TextoNoEmpresa(int empresa, const std::string& nome) {
  return "Empresa: " + std::to_string(empresa) + " - " + nome;
}

std::string TextoFuncionario(int contrato, const std::string& nome) {
  return "Funcionário: " + std::to_string(contrato) + " - " + nome;
}

std::string MensagemSemPeriodoMensal(int empresa, const std::string& nome, TnData compet) {
  return TextoNoEmpresa(empresa, nome) + " - Não há período de cálculo mensal na competência " +
         CompetenciaTexto(compet) + ": o cálculo mensal não foi executado.";
}

std::string MensagemCalculoMensalNaoExecutado(int empresa, const std::string& nome, TnData compet,
                                              const std::string& contratos) {
  return TextoNoEmpresa(empresa, nome) + " - O cálculo mensal da competência " + CompetenciaTexto(compet) +
         " não foi executado (contratos " + contratos + "): execute-o para integrar as férias calculadas.";
}

std::string MensagemRelatorioRecibosIndisponivel() { return MensagemProcessoIndisponivel(kHintImprimir); }

std::optional<TnOpcao> OpcaoDeProcessar(std::string_view texto) {
  const std::string t(ApararEspacos(texto));
  if (t.empty()) return TnOpcao::opInc;
  if (t.size() != 1 || t[0] < '1' || t[0] > '4') return std::nullopt;
  return static_cast<TnOpcao>(t[0] - '0');
}

// ---------------------------------------------------------------- the selection

TnComandoSQL MontarSelecaoProgFerias(const TParametroExecucao& par, std::optional<TnOpcao> opcao,
                                     bool comCondicaoRecibo) {
  TnComandoSQL c;
  TnParametros& p = c.parametros;
  std::string sql = kSQLColunas;
  const bool estab = !Aparado(par.CodigoEstab).empty(), organ = !Aparado(par.ClassifOrgan).empty();
  if (estab || organ) {
    auto condicoes = [&](const char* alias) {
      std::vector<std::string> c;
      if (estab)
        c.push_back(CondicaoIntervalo(std::string(alias) + ".CODIGOESTAB", par.CodigoEstab, kInclusaoInteiro,
                                      "pCodigoEstab", p));
      if (organ)
        c.push_back(CondicaoIntervalo(std::string(alias) + ".CLASSIFORGAN", par.ClassifOrgan, kInclusaoTexto,
                                      "pClassifOrgan", p));
      return Juntar(c, " ");
    };
    sql += "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = P.CODIGOEMPRESA  AND FL.CODIGOFUNCCONTR = P.CodigoFuncContr  " +
           condicoes("FL") + " AND " +
           CondicaoVigente({.tabela = "FUNCLOCAL",
                            .coluna = "DATATRANSF",
                            .linha = "FL",
                            .sub = "FLL",
                            .chaves = ChavesContrato("P"),
                            .data = ":pCompetIni",
                            .extra = condicoes("FLL")}) +
           " ";
  }
  const bool contratos = !Aparado(par.CodigoFuncContr).empty(), tipos = !Aparado(par.CodigoTipoContr).empty();
  if (contratos || tipos) {
    std::vector<std::string> c;
    if (contratos)
      c.push_back(CondicaoIntervalo("FC.CODIGOFUNCCONTR", par.CodigoFuncContr, kInclusaoInteiro, "pCodigoFuncContr", p));
    if (tipos)
      c.push_back(CondicaoIntervalo("FC.CODIGOTIPOCONTR", par.CodigoTipoContr, kInclusaoInteiro, "pCodigoTipoContr", p));
    sql += "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = P.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = P.CodigoFuncContr " +
           Juntar(c, " ") + " ";
  }
  if (!Aparado(par.CodigoSind).empty()) {
    sql += "JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = P.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR " +
           CondicaoIntervalo("FS.CODIGOSIND", par.CodigoSind, kInclusaoInteiro, "pCodigoSind", p) + " AND " +
           CondicaoVigente({.tabela = "FUNCSINDICATO",
                            .coluna = "DATAINICIAL",
                            .linha = "FS",
                            .sub = "FSS",
                            .chaves = ChavesContrato("FS"),
                            .data = ":pCompetIni",
                            .extra = CondicaoIntervalo("FSS.CODIGOSIND", par.CodigoSind, kInclusaoInteiro,
                                                       "pCodigoSind", p)}) +
           " ";
  }
  std::string filtro = CondicaoIntervalo("P.CODIGOEMPRESA", par.Empresas, kInclusaoInteiro, "pEmpresa", p);
  if (comCondicaoRecibo && (opcao == TnOpcao::opInc || opcao == TnOpcao::opIncCalc))
    filtro += " AND RF.DATAINICIALFERIAS IS NULL ";
  else if (comCondicaoRecibo && opcao == TnOpcao::opExcl)
    filtro += " AND RF.DATAINICIALFERIAS IS NOT NULL ";
  sql += "WHERE P.INICPROGFERIAS BETWEEN :pCompetIni AND :pCompetFim " + filtro + " ORDER BY 1,2,3,4 ";
  p.Adicionar("pCompetIni", par.Compet);
  p.Adicionar("pCompetFim", par.CompetFinal);
  c.sql = std::move(sql);
  return c;
}

// ---------------------------------------------------------------- life cycle

TnRuvDPCalculoProgFerias::TnRuvDPCalculoProgFerias() = default;
TnRuvDPCalculoProgFerias::~TnRuvDPCalculoProgFerias() = default;

void TnRuvDPCalculoProgFerias::DataModuleCreate() { TnDMPowerParamcxGrid::DataModuleCreate(); }

void TnRuvDPCalculoProgFerias::DataModuleDestroy() {
  TnDMPowerParamcxGrid::DataModuleDestroy();
  curProgFeriasFunc.reset();
}

void TnRuvDPCalculoProgFerias::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kCaptionPainelCalculoProgFerias);
  std::string opcoes;
  for (int i = 0; i < 4; ++i)
    opcoes += std::string(i ? ";" : "") + kCaptionsProcessar[i] + "=" + std::to_string(i + 1);
  p.AddItem(kParamProcessar, "Processar", {TnTipoCampo::Integer}, TnControleParam::Combo)
      .SetNomesValores(opcoes)
      .SetValorPadrao("1")
      .SetRequired(true)
      .SetHint("Tipo de processamento da programação");
  p.AddItemEntrada(kParamEmpresa, "Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItemEntrada(kParamCompet, "Data Inicial", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetGrupo("Período Inicial de Férias")
      .SetRequired(true);
  p.AddItemEntrada(kParamCompetFinal, "Data Final", "DICDATA")
      .SetControle(TnControleParam::Data)
      .SetGrupo("Período Inicial de Férias")
      .SetRequired(true);
  p.AddItemEntrada(kParamGrupoProc, "Grupo Processamento", "CODIGOGRUPOPROC")
      .SetHint("Código do Grupo de Processamento");
  struct TnLista {
    const char *alias, *caption, *hint;
  };
  for (const TnLista& l : {TnLista{kParamEmpresas, "Empresas", "Códigos das Empresas"},
                           TnLista{kParamEstab, "Filiais", "Códigos das Filiais"},
                           TnLista{kParamClassifOrgan, "Organogramas", "Classificações dos Organogramas"},
                           TnLista{kParamContratos, "Contratos", "Código do Contrato dos Funcionários"},
                           TnLista{kParamSindicatos, "Sindicatos", "Códigos dos Sindicatos"},
                           TnLista{kParamTiposContrato, "Tipos Contratos",
                                   "Códigos dos Tipos de Contratos dos Funcionários"}})
    p.AddItem(l.alias, l.caption, {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao).SetHint(l.hint);
}

// The grid's dataset: one row per schedule row, a heading row (contract 0)
// before each company's rows.
void TnRuvDPCalculoProgFerias::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& g = AddTab(kGradeSelecao, std::string(kGradeSelecao) + " ( &2 )");
  for (const TnCampoGrade& c : kCamposGrade) {
    TnField& f = g.AdicionarCampo(c.nome, c.tipo);
    f.DisplayLabel = c.legenda;
    f.Visible = c.visivel;
  }
  g.CreateDataSet();
}

// The state column is the grid's tick column; nothing else is typed.
void TnRuvDPCalculoProgFerias::ConfigurarCxGrid() {
  TnDMPowerParamcxGrid::ConfigurarCxGrid();
  SomenteLeituraExceto(kGradeSelecao, {});
  TnColunaGrade& marca = Coluna(kGradeSelecao, "Calcular");
  marca.marcacao = true;
  marca.somenteLeitura = false;
}

void TnRuvDPCalculoProgFerias::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  TnpqParamItem& empresa = Param(kParamEmpresa);
  empresa.SetAsInteger(PegarEmpresaAtiva());
  empresa.SetVisible(false);
  if (EmCloud()) {
    AddFerramenta({.nome = kFerramentaCalcularCloud, .caption = kCaptionCalcular, .imagem = 224},
                  [this] { DoProcess(); });
  } else {
    AddFerramenta({.nome = kFerramentaCalcular, .caption = kCaptionCalcular, .atalho = "F6", .imagem = 224},
                  [this] { actMCalcular(); });
    AddFerramenta({.nome = kFerramentaMarcarTodos, .caption = kCaptionMarcarTodos, .atalho = "Ctrl+Shift+T",
                   .imagem = 196},
                  [this] { miMarcarTodosClick(); });
    AddFerramenta({.nome = kFerramentaLimparSelecao, .caption = kCaptionLimparSelecao, .atalho = "Ctrl+Shift+L",
                   .imagem = 196},
                  [this] { miLimparSelecaoClick(); });
    AddFerramenta({.nome = kFerramentaInverterSelecao, .caption = kCaptionInverterSelecao,
                   .atalho = "Ctrl+Shift+I", .imagem = 196},
                  [this] { InverterSeleo1Click(); });
    AddFerramenta({.nome = kFerramentaImprimir, .caption = kCaptionImprimir, .atalho = "Ctrl+I", .imagem = 50},
                  [this] { actImprimirReciboFerias(); });
  }
  HabilitarFerramentas(false);
}

void TnRuvDPCalculoProgFerias::HabilitarFerramentas(bool habilitar) {
  for (const char* nome : {kFerramentaCalcular, kFerramentaCalcularCloud, kFerramentaMarcarTodos,
                           kFerramentaLimparSelecao, kFerramentaInverterSelecao, kFerramentaImprimir})
    try {
      SetFerramentaHabilitada(nome, habilitar);
    } catch (const std::out_of_range&) {  // not a tool of this face
    }
}

bool TnRuvDPCalculoProgFerias::nPageControlOnChanging(const std::string& de, const std::string& para) {
  HabilitarFerramentas(!IguaisSemCaixa(de, kGradeSelecao));
  return TnDMPowerParamcxGrid::nPageControlOnChanging(de, para);
}

bool TnRuvDPCalculoProgFerias::EmCloud() const { return Cloud() || EhCloud(); }

bool TnRuvDPCalculoProgFerias::ExecucaoAutomatica() const {
  return Headless() && !Web() && !HttpExe() && !EmCloud() && !EhWebOrHttp();
}

// ---------------------------------------------------------------- parameters

void TnRuvDPCalculoProgFerias::CopiarParametros() {
  opcao_ = OpcaoDeProcessar(GetControlValues(kParamProcessar));
  auto data = [&](const char* alias) {
    const TnValor& v = Param(alias).Valor();
    if (!v.EhNulo()) {
      if (v.Tipo() == TnTipoCampo::Date) return v.ComoData();
      if (auto d = TnData::LerBR(v.ComoString())) return *d;
    }
    return TnData::Hoje();
  };
  FParExecucao = {};
  FParExecucao.Compet = data(kParamCompet);
  FParExecucao.CompetFinal = data(kParamCompetFinal);
  FParExecucao.CodigoGrupoProc = Aparado(GetControlValues(kParamGrupoProc));
  const int grupo = FParExecucao.CodigoGrupoProc.empty() ? 0 : Param(kParamGrupoProc).AsInteger();
  FParExecucao.Empresas =
      Aparado(EmpresasGrupoCalculo(Contexto().Conexao(), grupo, Aparado(GetControlValues(kParamEmpresas))));
  FParExecucao.CodigoEstab = GetControlValues(kParamEstab);
  FParExecucao.ClassifOrgan = GetControlValues(kParamClassifOrgan);
  FParExecucao.CodigoFuncContr = GetControlValues(kParamContratos);
  FParExecucao.CodigoSind = GetControlValues(kParamSindicatos);
  FParExecucao.CodigoTipoContr = GetControlValues(kParamTiposContrato);
}

// The condition on the companies and the option's receipt condition (the
// text kept for the faces; its values bound).
void TnRuvDPCalculoProgFerias::MontarFiltro() {
  parametrosFiltro_ = {};
  FFiltro = CondicaoIntervalo("P.CODIGOEMPRESA", FParExecucao.Empresas, kInclusaoInteiro, "pEmpresa",
                              parametrosFiltro_);
  if (opcao_ == TnOpcao::opInc || opcao_ == TnOpcao::opIncCalc)
    FFiltro += " AND RF.DATAINICIALFERIAS IS NULL ";
  else if (opcao_ == TnOpcao::opExcl)
    FFiltro += " AND RF.DATAINICIALFERIAS IS NOT NULL ";
}

// Every list read strictly as codes and ranges (an organisation unit as a
// text code), each refusal on its item; then the eSocial month of each
// company the run reaches must be open.
void TnRuvDPCalculoProgFerias::ValidarDado() {
  TnDMPowerParamcxGrid::ValidarDado();
  struct TnLista {
    const char* alias;
    int tipo;
  };
  for (const TnLista& l : {TnLista{kParamEmpresas, kInclusaoInteiro}, TnLista{kParamEstab, kInclusaoInteiro},
                           TnLista{kParamClassifOrgan, kInclusaoTexto}, TnLista{kParamContratos, kInclusaoInteiro},
                           TnLista{kParamSindicatos, kInclusaoInteiro},
                           TnLista{kParamTiposContrato, kInclusaoInteiro}}) {
    try {
      LerIntervalo(GetControlValues(l.alias), l.tipo);
    } catch (const std::invalid_argument& e) {
      throw EnParam(l.alias, e.what());
    }
  }
  const std::string grupoTexto = Aparado(GetControlValues(kParamGrupoProc));
  const int grupo = grupoTexto.empty() ? 0 : Param(kParamGrupoProc).AsInteger();
  TnDMConexao& con = Contexto().Conexao();
  const std::string empresas = Aparado(EmpresasGrupoCalculo(con, grupo, Aparado(GetControlValues(kParamEmpresas))));
  if (empresas.empty()) return;
  const TnValor& compet = Param(kParamCompet).Valor();
  if (compet.EhNulo()) return;
  TnParametros p;
  const std::string condicao = CondicaoIntervalo("CODIGOEMPRESA", empresas, kInclusaoInteiro, "pEmpresa", p);
  auto lista = con.Abrir("SELECT CODIGOEMPRESA FROM EMPRESA WHERE 1 = 1" + condicao + " ORDER BY CODIGOEMPRESA", p);
  for (lista->First(); !lista->Eof(); lista->Next())
    TneSocialUtil::ValidarPeriodoApuracaoeSocial(con, lista->Fields(0).ComoInteger(), compet.ComoData().InicioDoMes(),
                                  kIndApuracaoMensal, TnPeriodoFechado::Recusar);
}

// ---------------------------------------------------------------- the load

std::unique_ptr<TnClientDataSet> TnRuvDPCalculoProgFerias::AbrirSelecao(bool comCondicaoRecibo) const {
  TnComandoSQL c = MontarSelecaoProgFerias(FParExecucao, opcao_, comCondicaoRecibo);
  return Contexto().Conexao().Abrir(c.sql, c.parametros);
}

void TnRuvDPCalculoProgFerias::Executar() {
  TnDMConexao& con = Contexto().Conexao();
  con.StartTransaction(1);
  try {
    TnDMPowerParamcxGrid::Executar();
    LimparMsgTreeLista();
    FMsgPai = nullptr;
    CopiarParametros();
    MontarFiltro();
    curProgFeriasFunc = AbrirSelecao(true);
    CarregarGrade();
  } catch (...) {
    if (con.InTransaction(1)) {
      try {
        con.Commit(1);
      } catch (...) {
        con.RollBack(1);
      }
    }
    throw;
  }
  con.Commit(1);
  Grade().First();
  HabilitarFerramentas(true);
}

void TnRuvDPCalculoProgFerias::DepoisExecutareFecharTransacao() {
  TnDMPowerParamcxGrid::DepoisExecutareFecharTransacao();
  if (!ExecucaoAutomatica()) return;
  miMarcarTodosClick();
  actMCalcular();
}

std::string TnRuvDPCalculoProgFerias::NomeEmpresa(int empresa) {
  for (const auto& [codigo, nome] : nomesEmpresas_)
    if (codigo == empresa) return nome;
  auto ds = Contexto().Conexao().Abrir("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :E", {{"E", empresa}});
  std::string nome = ds->IsEmpty() ? std::string() : ds->Fields(0).ComoString();
  nomesEmpresas_.emplace_back(empresa, nome);
  return nome;
}

std::string TnRuvDPCalculoProgFerias::NomeFuncionario(int empresa, int contrato) {
  for (const auto& [chave, nome] : nomesFuncionarios_)
    if (chave.first == empresa && chave.second == contrato) return nome;
  auto ds = Contexto().Conexao().Abrir(
      "SELECT P.NOMEFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "WHERE FC.CODIGOEMPRESA = :E AND FC.CODIGOFUNCCONTR = :C",
      {{"E", empresa}, {"C", contrato}});
  std::string nome = ds->IsEmpty() ? std::string() : ds->Fields(0).ComoString();
  nomesFuncionarios_.push_back({{empresa, contrato}, nome});
  return nome;
}

// The result in its order; outside cloud mode a heading row before each
// company's rows. A row with a receipt is "2".
void TnRuvDPCalculoProgFerias::CarregarGrade() {
  TnClientDataSet& g = Grade();
  TnGradeCongelada congelada(g);
  g.EsvaziarLinhas();
  nomesEmpresas_.clear();
  nomesFuncionarios_.clear();
  const TnClientDataSet& cur = *curProgFeriasFunc;
  int ultima = -1;
  for (curProgFeriasFunc->First(); !curProgFeriasFunc->Eof(); curProgFeriasFunc->Next()) {
    const int empresa = cur.FieldByName("CODIGOEMPRESA").ComoInteger();
    if (empresa != ultima && !EmCloud()) {
      g.Append();
      g.FieldByName("Calcular").DefinirValor(TnValor(kEstadoListado));
      g.FieldByName("StatusOrig").DefinirValor(TnValor(kEstadoListado));
      g.FieldByName("CodigoEmpresa").DefinirValor(TnValor(empresa));
      g.FieldByName("CodigoFuncContr").DefinirValor(TnValor(0));
      const std::string nome = NomeEmpresa(empresa);
      g.FieldByName("NomeEmpresa").DefinirValor(TnValor(nome));
      // The heading as it is painted across the row.
      std::string codigo = std::to_string(empresa);
      if (codigo.size() < 4) codigo.insert(0, 4 - codigo.size(), '0');
      g.FieldByName("NOMEFUNC").DefinirValor(TnValor("    " + codigo + " - " + nome));
      g.Post();
    }
    ultima = empresa;
    const int contrato = cur.FieldByName("CODIGOFUNCCONTR").ComoInteger();
    AdicionarLinhaGrade(cur, empresa, NomeFuncionario(empresa, contrato));
    if (opcao_ != TnOpcao::opExcl) ValidarProgFerias();
  }
  g.MergeChangeLog();
}

void TnRuvDPCalculoProgFerias::AdicionarLinhaGrade(const TnClientDataSet& cur, int empresa, const std::string& nome) {
  TnClientDataSet& g = Grade();
  g.Append();
  for (const auto& [campo, coluna] : kColunasGrade) g.FieldByName(campo).DefinirValor(cur.FieldByName(coluna).Valor());
  const char* estado = cur.FieldByName("MARCADOR").EhNulo() ? kEstadoListado : kEstadoComRecibo;
  g.FieldByName("Calcular").DefinirValor(TnValor(estado));
  g.FieldByName("StatusOrig").DefinirValor(TnValor(estado));
  g.FieldByName("NomeEmpresa").DefinirValor(TnValor(NomeEmpresa(empresa)));
  g.FieldByName("NOMEFUNC").DefinirValor(TnValor(nome));
  g.Post();
}

// The names of the empty fields, in order; a heading row passes.
bool TnRuvDPCalculoProgFerias::ValidarProgFerias() {
  const TnClientDataSet& g = Grade();
  const int contrato = g.FieldByName("CodigoFuncContr").EhNulo() ? 0 : g.FieldByName("CodigoFuncContr").ComoInteger();
  if (contrato <= 0) return true;
  std::string faltam;
  for (const auto& [campo, nome] : kCamposObrigatorios) {
    const TnField& f = g.FieldByName(campo);
    if (f.EhNulo() || Aparado(f.ComoString()).empty()) faltam += nome;
  }
  if (faltam.empty()) return true;
  faltam.pop_back();
  const int empresa = g.FieldByName("CodigoEmpresa").ComoInteger();
  std::string texto;
  if (!FMsgPai) texto = "Emp: " + std::to_string(empresa) + " - " + NomeEmpresa(empresa) + "  ";
  texto += "Func: " + std::to_string(contrato) + " - " + g.FieldByName("NOMEFUNC").ComoString() +
           kMsgVerifiqueDadosObrigatorios + faltam;
  MsgTree(TnTipoMensagem::ItemLista, texto, FMsgPai);
  if (FMsgPai) Mensagens().SetarIconErro(FMsgPai);
  return false;
}

// ---------------------------------------------------------------- marking

std::string TnRuvDPCalculoProgFerias::ValorTexto(int linha, const char* campo) const {
  const TnClientDataSet& g = Grade();
  const TnValor v = g.Valor(linha, g.FieldByName(campo).Indice());
  return v.EhNulo() ? std::string() : v.ComoString();
}

int TnRuvDPCalculoProgFerias::ValorInteiro(int linha, const char* campo) const {
  const TnClientDataSet& g = Grade();
  const TnValor v = g.Valor(linha, g.FieldByName(campo).Indice());
  return v.EhNulo() ? 0 : v.ComoInteger();
}

bool TnRuvDPCalculoProgFerias::PodeMarcar(const std::string& estado) const {
  if ((opcao_ == TnOpcao::opInc || opcao_ == TnOpcao::opIncCalc) && estado == kEstadoComRecibo) return false;
  if (opcao_ == TnOpcao::opExcl && estado == kEstadoExcluido) return false;
  return true;
}

// Marked with "1", or back to the state it had (StatusOrig), as the option allows.
void TnRuvDPCalculoProgFerias::MarcarLinha(int linha, bool marcado) {
  if (!PodeMarcar(ValorTexto(linha, "Calcular"))) return;
  const std::string novo = marcado ? std::string(kEstadoMarcado) : ValorTexto(linha, "StatusOrig");
  TnClientDataSet& g = Grade();
  g.SetRecNo(linha + 1);
  g.Edit();
  g.FieldByName("Calcular").DefinirValor(TnValor(novo));
  g.Post();
}

// A heading row and its company's rows after it follow the heading's new state.
void TnRuvDPCalculoProgFerias::MarcarEmpresa(int linha, bool marcado) {
  const int empresa = ValorInteiro(linha, "CodigoEmpresa");
  MarcarLinha(linha, marcado);
  const bool cabecalhoMarcado = ValorTexto(linha, "Calcular") == kEstadoMarcado;
  for (int i = linha + 1; i < Grade().RecordCount() && ValorInteiro(i, "CodigoEmpresa") == empresa; ++i)
    MarcarLinha(i, cabecalhoMarcado);
}

// The company's heading is unmarked when a data row of it is not marked.
void TnRuvDPCalculoProgFerias::AcertarCabecalho(int linha) {
  const int empresa = ValorInteiro(linha, "CodigoEmpresa");
  int cabecalho = -1;
  bool todos = true;
  for (int i = 0; i < Grade().RecordCount(); ++i) {
    if (ValorInteiro(i, "CodigoEmpresa") != empresa) continue;
    if (ValorInteiro(i, "CodigoFuncContr") == 0)
      cabecalho = i;
    else if (ValorTexto(i, "Calcular") != kEstadoMarcado)
      todos = false;
  }
  if (cabecalho >= 0 && !todos) MarcarLinha(cabecalho, false);
}

void TnRuvDPCalculoProgFerias::AlternarLinha(int linha) {
  TnClientDataSet& g = Grade();
  if (linha < 0 || linha >= g.RecordCount()) return;
  TnGradeCongelada congelada(g);
  const bool marcar = ValorTexto(linha, "Calcular") != kEstadoMarcado;
  if (ValorInteiro(linha, "CodigoFuncContr") == 0) {
    MarcarEmpresa(linha, marcar);
  } else {
    MarcarLinha(linha, marcar);
    AcertarCabecalho(linha);
  }
  g.SetRecNo(linha + 1);
}

void TnRuvDPCalculoProgFerias::MarcarLinhas(std::string_view grade, const std::vector<int>& linhas, bool marcado) {
  if (!IguaisSemCaixa(grade, kGradeSelecao)) {
    TnDMPowerParamcxGrid::MarcarLinhas(grade, linhas, marcado);
    return;
  }
  TnClientDataSet& g = Grade();
  if (linhas.empty()) {
    marcado ? miMarcarTodosClick() : miLimparSelecaoClick();
    return;
  }
  for (int linha : linhas)
    if (linha < 0 || linha >= g.RecordCount())
      throw std::out_of_range("Linha " + std::to_string(linha + 1) + " inexistente na grade");
  TnGradeCongelada congelada(g);
  for (int linha : linhas) {
    if ((ValorTexto(linha, "Calcular") == kEstadoMarcado) == marcado) continue;
    AlternarLinha(linha);
  }
}

void TnRuvDPCalculoProgFerias::miMarcarTodosClick() {
  TnClientDataSet& g = Grade();
  TnGradeCongelada congelada(g);
  for (int i = 0; i < g.RecordCount(); ++i) MarcarLinha(i, true);
  if (!g.IsEmpty()) g.First();
}

void TnRuvDPCalculoProgFerias::miLimparSelecaoClick() {
  TnClientDataSet& g = Grade();
  TnGradeCongelada congelada(g);
  for (int i = 0; i < g.RecordCount(); ++i) MarcarLinha(i, false);
  if (!g.IsEmpty()) g.First();
}

void TnRuvDPCalculoProgFerias::InverterSeleo1Click() {
  TnClientDataSet& g = Grade();
  TnGradeCongelada congelada(g);
  for (int i = 0; i < g.RecordCount(); ++i) MarcarLinha(i, ValorTexto(i, "Calcular") != kEstadoMarcado);
  if (!g.IsEmpty()) g.First();
}

// ---------------------------------------------------------------- drawing and opening

std::string TnRuvDPCalculoProgFerias::CorDaCelula(std::string_view grade, int linha, std::string_view campo) {
  std::string cor = TnDMPowerParamcxGrid::CorDaCelula(grade, linha, campo);
  if (!IguaisSemCaixa(grade, kGradeSelecao) || ValorInteiro(linha, "CodigoFuncContr") == 0) return cor;
  const std::string estado = ValorTexto(linha, "Calcular");
  if (estado == kEstadoMarcado) return "green";
  if (estado == kEstadoComRecibo) return "blue";
  if (estado == kEstadoExcluido) return "red";
  return cor;
}

std::optional<TnRegistroDaLinha> TnRuvDPCalculoProgFerias::RegistroDeLinha(std::string_view grade, int linha) {
  if (!IguaisSemCaixa(grade, kGradeSelecao)) return TnDMPowerParamcxGrid::RegistroDeLinha(grade, linha);
  const int contrato = ValorInteiro(linha, "CodigoFuncContr");
  if (contrato == 0) return std::nullopt;
  const TnClientDataSet& g = Grade();
  auto valor = [&](const char* campo) { return g.Valor(linha, g.FieldByName(campo).Indice()); };
  auto existe = Contexto().Conexao().Abrir(kSQLExisteProgFerias, {{"E", valor("CodigoEmpresa")},
                                                                  {"C", valor("CodigoFuncContr")},
                                                                  {"D", valor("DataInicial")},
                                                                  {"I", valor("InicioFerias")}});
  if (existe->IsEmpty()) throw EAction(kMsgRegistroNaoEncontrado);
  if (!nFindClass(kClasseProgFerias)) return std::nullopt;
  return TnRegistroDaLinha{kClasseProgFerias, "ProgFerias", "CODIGOFUNCCONTR", std::to_string(contrato)};
}

// ---------------------------------------------------------------- the run

std::string TnRuvDPCalculoProgFerias::TextoOpcao() const {
  if (!opcao_) return GetControlValues(kParamProcessar);
  return kCaptionsProcessar[static_cast<int>(*opcao_) - 1];
}

// The receipts the rows may have: of the run's companies and vacation starts.
void TnRuvDPCalculoProgFerias::AbrirRecibos() {
  TnParametros p{{"pCompetIni", FParExecucao.Compet}, {"pCompetFim", FParExecucao.CompetFinal}};
  std::string sql = kSQLReciboSelecionado;
  if (!FParExecucao.Empresas.empty())
    sql += CondicaoIntervalo("T.CODIGOEMPRESA", FParExecucao.Empresas, kInclusaoInteiro, "pEmpresa", p);
  FDM->AbrirComSQL(sql + kOrdemRecibos, p);
}

void TnRuvDPCalculoProgFerias::DoProcess() {
  const bool cloud = EmCloud();
  TnDMConexao& con = Contexto().Conexao();
  if (cloud) {
    CopiarParametros();
    MontarFiltro();
  }
  // The schedule rows as they are now: a row deleted since the load is not
  // found and passed over.
  curProgFeriasFunc = AbrirSelecao(false);

  LimparMsgTreeLista();
  FMsgPai = nullptr;
  std::vector<TnCalculoPendente> calculos;
  FGerenteNot = std::make_unique<payroll::TnRuvGerenteNotificacao>();
  payroll::TnOrdenarEventos(con).Processar();

  TnInstanciasDM& instancias = InstanciasDM(Contexto());
  TnClientDataSet& g = Grade();
  std::unique_ptr<TnFraProgresso> progresso;
  std::size_t calculados = 0;
  int ultimaEmpresa = -1;
  // Step 11, also after an error: the grid released, the run's objects
  // freed, the vacation modules refreshed.
  struct TnFinal {
    TnRuvDPCalculoProgFerias& p;
    TnInstanciasDM& instancias;
    TnClientDataSet& g;
    bool cloud;
    ~TnFinal() {
      try {
        if (!g.IsEmpty()) g.First();
      } catch (...) {
      }
      g.EnableControls();
      p.FMsgPai = nullptr;  // the tree belongs to the run's messages now
      p.FGerenteNot.reset();
      if (p.FDM) instancias.DestruirDM(p.FDM);
      p.FDM = nullptr;
      if (!cloud)
        for (const char* classe :
             {"TnRuvDMPeriodoAquis", "TnRuvDMReciboFerias", "TnRuvDCPeriodoAquis", "TnRuvDCReciboFerias"})
          try {
            AtualizarDM(classe);
          } catch (...) {
          }
    }
  };
  g.DisableControls();
  TnFinal final{*this, instancias, g, cloud};
  try {
    FDM = &dynamic_cast<TnRuvDMReciboFerias&>(instancias.CriarDMNovo(kClasseReciboFerias));
    progresso = std::make_unique<TnFraProgresso>();
    progresso->MostrarSimples();
    progresso->ConfigurarProgressoTotal(g.RecordCount());
    progresso->MostrarTexto(TextoOpcao() + "...");
    AbrirRecibos();
    FDM->SetCalculandoProgramadas(true);
    FDM->LimparFuncCalcularProgFerias();
    for (g.First(); !g.Eof(); g.Next()) {
      progresso->IncProgressoTotal();
      ProcessarLinha(ultimaEmpresa, calculos);
    }
    if (!FDM->FuncCalcularProgFerias().empty()) {
      calculos.push_back({ultimaEmpresa, FDM->FuncCalcularProgFerias()});
      FDM->LimparFuncCalcularProgFerias();
    }
    for (; calculados < calculos.size(); ++calculados)
      CalcularNormal(calculos[calculados].empresa, calculos[calculados].contratos, FParExecucao.Compet);
    FGerenteNot->Exibir();
    const bool calcula = opcao_ == TnOpcao::opIncCalc || opcao_ == TnOpcao::opIncCalcRecalc;
    if (calcula && !ExecucaoAutomatica()) {
      if (cloud)
        ImprimirRecibosPDF();
      else if (nMessageDlg(kMsgDesejaImprimirRecibos, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0)
        actImprimirReciboFerias();
    }
  } catch (...) {
    // The receipts already saved stay; the person is told which monthly
    // calculations are still to run.
    if (FDM && !FDM->FuncCalcularProgFerias().empty() && ultimaEmpresa > 0)
      calculos.push_back({ultimaEmpresa, FDM->FuncCalcularProgFerias()});
    for (std::size_t i = calculados; i < calculos.size(); ++i)
      MsgTree(TnTipoMensagem::Erro,
              MensagemCalculoMensalNaoExecutado(calculos[i].empresa, NomeEmpresa(calculos[i].empresa),
                                                FParExecucao.Compet, calculos[i].contratos));
    throw;
  }
}

// One grid row, in its own transaction: a failure undoes only what the row
// had not saved yet, and the run goes on.
void TnRuvDPCalculoProgFerias::ProcessarLinha(int& ultimaEmpresa, std::vector<TnCalculoPendente>& calculos) {
  TnClientDataSet& g = Grade();
  const std::string estado = g.FieldByName("Calcular").ComoString();
  const int contrato = g.FieldByName("CodigoFuncContr").EhNulo() ? 0 : g.FieldByName("CodigoFuncContr").ComoInteger();
  if ((estado != kEstadoMarcado && !EmCloud()) || contrato <= 0) return;
  const TnValores chave{g.FieldByName("CodigoEmpresa").Valor(), g.FieldByName("CodigoFuncContr").Valor(),
                        g.FieldByName("DataInicial").Valor(), g.FieldByName("InicioFerias").Valor()};
  if (!curProgFeriasFunc->Locate(kChaveSelecao, chave)) return;
  const int empresa = g.FieldByName("CodigoEmpresa").ComoInteger();
  if (empresa != ultimaEmpresa) {
    FMsgPai = MsgTree(TnTipoMensagem::Informacao, TextoNoEmpresa(empresa, NomeEmpresa(empresa)));
    if (!FDM->FuncCalcularProgFerias().empty()) calculos.push_back({ultimaEmpresa, FDM->FuncCalcularProgFerias()});
    FDM->LimparFuncCalcularProgFerias();
  }
  ultimaEmpresa = empresa;
  TnDMConexao& con = Contexto().Conexao();
  con.StartTransaction(1);
  try {
    ExecutarLinha();
    con.Commit(1);
  } catch (const std::exception& e) {
    const std::string nome = g.FieldByName("NOMEFUNC").ComoString();
    MsgTree(TnTipoMensagem::Erro, TextoFuncionario(contrato, nome) + " - " + e.what(), FMsgPai);
    Mensagens().SetarIconErro(FMsgPai);
    FDM->Cancelar();
    // What the row saved before the failure stays, unless the failure
    // undid the transaction; then the receipts are read again.
    bool desfeita = false;
    if (con.InTransaction(1)) {
      try {
        con.Commit(1);
      } catch (...) {
        con.RollBack(1);
        desfeita = true;
      }
    }
    if (desfeita) AbrirRecibos();
  }
}

void TnRuvDPCalculoProgFerias::ExecutarLinha() {
  TnClientDataSet& g = Grade();
  const int contrato = g.FieldByName("CodigoFuncContr").ComoInteger();
  const std::string nome = g.FieldByName("NOMEFUNC").ComoString();
  TnClientDataSet& recibos = FDM->nClientDataSet();
  const bool existe = recibos.Locate(kChaveRecibo, {g.FieldByName("CodigoEmpresa").Valor(), TnValor(contrato),
                                                    g.FieldByName("DataInicial").Valor(),
                                                    g.FieldByName("InicioFerias").Valor()});
  if (opcao_ == TnOpcao::opExcl) {
    if (!existe) {
      MsgTree(TnTipoMensagem::AvisoFinal, TextoFuncionario(contrato, nome) + kMsgNaoPossuiRecibo, FMsgPai);
      Mensagens().SetarIconErro(FMsgPai);
      return;
    }
    recibos.Delete();
    FDM->Gravar();
    ExcluirRestosRecibo();
    DefinirEstadoLinha(kEstadoExcluido);
    MsgTree(TnTipoMensagem::Excluido, TextoFuncionario(contrato, nome), FMsgPai);
    return;
  }
  if (existe && opcao_ != TnOpcao::opIncCalcRecalc) {
    MsgTree(TnTipoMensagem::AvisoFinal, TextoFuncionario(contrato, nome) + kMsgJaPossuiRecibo, FMsgPai);
    Mensagens().SetarIconErro(FMsgPai);
    return;
  }
  if (!existe) {
    if (!ValidarProgFerias()) return;
    CriarRecibo();
  }
  if (opcao_ != TnOpcao::opInc) FDM->Calcular(nullptr);
  DefinirEstadoLinha(kEstadoComRecibo);
  MsgTree(TnTipoMensagem::Titulo, TextoFuncionario(contrato, nome), FMsgPai);
}

// The receipt taken over from the schedule row, saved, its dates to
// disregard copied; outside cloud mode saved once more with them.
void TnRuvDPCalculoProgFerias::CriarRecibo() {
  TnClientDataSet& recibos = FDM->nClientDataSet();
  recibos.Append();
  FDM->ImportaDadosProgFerias(*curProgFeriasFunc, false);
  FDM->Gravar();
  CopiarDiasDesconsiderar();
  if (EmCloud()) return;
  FDM->nClientDataSetAfterScroll();  // the receipt's dates read again, the copied ones included
  recibos.Edit();
  FDM->Gravar();
}

// The deleted vacation's calculated pay items and dates to disregard,
// which the receipt's own deletion leaves behind, in the row's transaction.
void TnRuvDPCalculoProgFerias::ExcluirRestosRecibo() {
  const TnClientDataSet& g = Grade();
  const TnParametros chave{{"E", g.FieldByName("CodigoEmpresa").Valor()},
                           {"C", g.FieldByName("CodigoFuncContr").Valor()},
                           {"D", g.FieldByName("DataInicial").Valor()},
                           {"I", g.FieldByName("InicioFerias").Valor()}};
  TnDMConexao& con = Contexto().Conexao();
  con.Executar(kSQLExcluirEventosRecibo, chave);
  con.Executar(kSQLExcluirDiasDesconsiderarRecibo, chave);
}

void TnRuvDPCalculoProgFerias::CopiarDiasDesconsiderar() {
  const TnClientDataSet& cur = *curProgFeriasFunc;
  Contexto().Conexao().Executar(kSQLCopiarDiasDesconsiderar,
                                {{"CODIGOEMPRESA", cur.FieldByName("CODIGOEMPRESA").Valor()},
                                 {"CODIGOFUNCCONTR", cur.FieldByName("CODIGOFUNCCONTR").Valor()},
                                 {"DATAINICIAL", cur.FieldByName("DATAINICIAL").Valor()},
                                 {"INICPROGFERIAS", cur.FieldByName("INICPROGFERIAS").Valor()},
                                 {"SEQRECIBOFERIAS", TnValor(1)}});
}

void TnRuvDPCalculoProgFerias::DefinirEstadoLinha(const char* estado) {
  TnClientDataSet& g = Grade();
  g.Edit();
  g.FieldByName("StatusOrig").DefinirValor(TnValor(estado));
  g.FieldByName("Calcular").DefinirValor(TnValor(estado));
  g.Post();
}

// The company's monthly payroll of the competence, with the collected
// contracts; a company without that month is told and passed over.
void TnRuvDPCalculoProgFerias::CalcularNormal(int empresa, const std::string& contratos, TnData compet) {
  const TnConexaoSemControle semControle;
  TnDMConexao& con = Contexto().Conexao();
  std::unique_ptr<TnClientDataSet> periodo;
  con.StartTransaction(1);
  try {
    periodo = con.Abrir(kSQLPeriodoMensal, {{"pCodigoEmpresa", empresa},
                                            {"pCompet", compet.InicioDoMes()},
                                            {"pCodigoTipoCalc", 1}});
  } catch (...) {
    con.Commit(1);
    throw;
  }
  con.Commit(1);
  if (periodo->IsEmpty()) {
    MsgTree(TnTipoMensagem::Erro, MensagemSemPeriodoMensal(empresa, NomeEmpresa(empresa), compet));
    return;
  }
  payroll::TCalculoFolha calculo(nullptr);
  calculo.CodigoPerCalculo = periodo->FieldByName("CODIGOPERCALCULO").ComoInteger();
  calculo.IndicadorB = true;
  calculo.TipoCalculo = payroll::kTipoCalculoMensal;
  calculo.Competencia = compet.InicioDoMes();
  calculo.DataInicial = periodo->FieldByName("DATAINICIALFOLHA").ComoData();
  calculo.DataFinal = periodo->FieldByName("DATAFINALFOLHA").ComoData();
  const TnField& pgto = periodo->FieldByName("DATAPGTO");
  if (!pgto.EhNulo()) calculo.DataPgto = pgto.ComoData();
  calculo.Empresas = std::to_string(empresa);
  calculo.Contratos = contratos;
  const TnField& pgtoDiret = periodo->FieldByName("DATAPGTODIRET");
  if (!pgtoDiret.EhNulo()) calculo.DataPgtoCalculo = pgtoDiret.ComoData();
  calculo.DefinirNotificacoes(FGerenteNot.get());
  calculo.Integrado = true;
  calculo.Descricao = kDescricaoCalculoMensal;
  calculo.ControleBaixas = &BaixaAutomatica();
  calculo.SeqRecibo = 1;
  calculo.ExecutarCalculo(con, payroll::TnIntegrando::inMensalAposLote);
  calculo.Avisos().PreencherArvore(Mensagens());
  if (EmCloud()) return;
  AtualizarDM("TnRuvDPFichaFinancEvento");
  AtualizarDM("TnRuvDPFichaFinancRateio");
  const TnClientDataSet& g = Grade();
  const int empresaLinha =
      g.IsEmpty() || g.FieldByName("CodigoEmpresa").EhNulo() ? 0 : g.FieldByName("CodigoEmpresa").ComoInteger();
  AtualizarDM("TnRuvDMCalculoEvento", "_FichaFin", empresaLinha);
  AtualizarDM("TnRuvDMCalculoRateio", "_FichaFin", empresaLinha);
}

// ---------------------------------------------------------------- printing

// The marked rows' contracts of the first company met; the report opens by
// name, and without it the person is told it is not available here.
void TnRuvDPCalculoProgFerias::actImprimirReciboFerias() {
  TnClientDataSet& g = Grade();
  std::string lista;
  int empresa = 0;
  {
    TnGradeCongelada congelada(g);
    for (int i = 0; i < g.RecordCount(); ++i) {
      const int contrato = ValorInteiro(i, "CodigoFuncContr");
      const int empresaLinha = ValorInteiro(i, "CodigoEmpresa");
      if (empresa != 0 && !lista.empty() && empresaLinha != empresa) break;
      if (ValorTexto(i, "Calcular") != kEstadoMarcado || contrato <= 0) continue;
      lista += std::to_string(contrato) + ";";
      empresa = empresaLinha;
    }
  }
  if (!lista.empty()) lista.pop_back();
  if (empresa == 0) empresa = PegarEmpresaAtiva();
  SetResultado("pDataInicialFerias", TnValor(FParExecucao.Compet.ParaTextoBR()));
  SetResultado("pCodigoEmpresa", TnValor(empresa));
  SetResultado("pCodigoFuncContr", TnValor(lista));
  if (!AbrirRelatorioPorNome(kRelatorioRecibosFerias, *this))
    MsgTree(TnTipoMensagem::Aviso, MensagemRelatorioRecibosIndisponivel());
}

// Cloud mode: the receipts of every grid row as a PDF for the web client.
void TnRuvDPCalculoProgFerias::ImprimirRecibosPDF() {
  TnClientDataSet& g = Grade();
  std::vector<std::string> contratos;
  for (int i = 0; i < g.RecordCount(); ++i)
    if (const int c = ValorInteiro(i, "CodigoFuncContr"); c > 0) contratos.push_back(std::to_string(c));
  if (contratos.empty()) return;
  const int ultima = g.RecordCount() - 1;
  SetResultado("pDataInicialFerias", TnValor(FParExecucao.Compet.ParaTextoBR()));
  SetResultado("pDataFinalFerias", TnValor(ValorTexto(ultima, "FinalFerias")));
  SetResultado("pCodigoEmpresa", TnValor(ValorInteiro(ultima, "CodigoEmpresa")));
  SetResultado("pCodigoFuncContr", TnValor(Juntar(contratos, ";")));
  if (!AbrirRelatorioPorNome(kRelatorioRecibosFerias, *this))
    MsgTree(TnTipoMensagem::Aviso, MensagemRelatorioRecibosIndisponivel());
}

}  // namespace corvane

namespace nRuvDPCalculoProgFerias_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPCalculoProgFerias>(corvane::kFatosCalculoProgFerias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPCalculoProgFerias_U
