/*
 * Lists the work-accident communications of a period in a grid and turns the same rows into a
 * semicolon-separated file. The table kCamposCATSST drives it all: AntesConfigurar makes the
 * grid's fields from it, Executar copies the query's columns by its names, and
 * DepoisExecutareFecharTransacao writes the header in its order. The grid is what passes from one
 * step to the next, so the fields must exist before the rows are appended, and the rows before the
 * file is built. Executar also replaces some copied values: times, municipality, state and
 * previous receipt.
 */
#include "nruvDPCATSST_U.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nGravarEventoS2210_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTempoDecorrido_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosCATSSTImpressao{.categoria = menu::kRelatoriosFuncionariosAfastamentos,
                                              .caption = "CAT-SST eSocial",
                                              .ordem = 20,
                                              .verificaSelecao = "CodigoEmpresa"};

// These aliases are how a caller sets the parameters (the tests pass "pCodigoEmpresa" and the
// others as text), so renaming one breaks its callers as well as CriarParametros and Executar.
constexpr const char* kParamEmpresaCAT = "pCodigoEmpresa";
constexpr const char* kParamContratosCAT = "pCodigoFuncContr";
constexpr const char* kParamDataInicialCAT = "pDataInicial";
constexpr const char* kParamDataFinalCAT = "pDataFinal";
constexpr const char* kParamSeqCAT = "pSeqCat";
constexpr const char* kParamAcidenteCAT = "pNumAcidente";

// One column of the result. The name must equal the query's column or alias, or nothing is copied
// into it; the size is given for texts and stays 0 for the other types.
struct TnCampoCATSST {
  const char* nome;
  TnTipoCampo tipo;
  int tamanho = 0;
};
constexpr TnTipoCampo kTexto = TnTipoCampo::String;
constexpr TnTipoCampo kInteiro = TnTipoCampo::Integer;
constexpr TnTipoCampo kData = TnTipoCampo::Date;

// The result's fields, texts with their sizes.
constexpr TnCampoCATSST kCamposCATSST[] = {
    {"TIPOCAT", kInteiro}, {"INICIATCAT", kInteiro}, {"DATACAT", kData}, {"DATAAFAST", kData},
    {"ULTIMODIATRAB", kData}, {"TIPOACID", kInteiro}, {"AFASTTRATAMENTO", kTexto, 1}, {"LOCALACID", kInteiro},
    {"DESCRLOCALACID", kTexto, 255}, {"CODIGOOUTEMP", kInteiro}, {"PARTEATINGIDA", kInteiro}, {"LATERALIDADE", kInteiro},
    {"REGISTPOLIC", kTexto, 1}, {"HOUVEOBITO", kTexto, 1}, {"DATAOBITO", kData}, {"OBSATESTADOMEDICO", kTexto, 255},
    {"DATAATENDIMENTO", kData}, {"HOUVEINTERNACAO", kTexto, 1}, {"DURACAOTRATAMENTO", kInteiro},
    {"CODIGOCID", kTexto, 10}, {"CODIGOLESAO", kInteiro}, {"DIAGNOSTICOPROVAVEL", kTexto, 200},
    {"CODIGOCORPOCLINICO", kInteiro}, {"DESCRICAOCOMPLESAO", kTexto, 200}, {"NUMEROACIDENTE", kInteiro},
    {"SEQ", kInteiro}, {"OBSCAT", kTexto, 999}, {"HORAAFAST", kTexto, 5}, {"HORAATENDIMENTO", kTexto, 5},
    {"HORAATEACIDTRAB", kTexto, 5},
    {"CODIGOAGENTECAUSADORCACID", kInteiro}, {"DESCRICAO_AGENTEACIDENTE", kTexto, 999},
    {"CODIGOSITUACAOGERADORACID", kInteiro}, {"DESCRICAO_SITUACAOACIDENTE", kTexto, 999},
    {"FP_NOMEPESSOA", kTexto, 200}, {"CEPFUNC", kTexto, 11}, {"DATANASC", kData}, {"SEXO", kTexto, 1},
    {"ESTADOCIVIL", kTexto, 1}, {"CPFFUNC", kTexto, 14}, {"CBO", kTexto, 6}, {"CATEGESOCIAL", kInteiro},
    {"CODIGOTIPOCONTR", kInteiro}, {"TIPOCONTR", kTexto, 2}, {"CODIGOFUNCCONTR", kInteiro}, {"DATADEM", kData},
    {"DATAAPOSENT", kData}, {"TIPOVINCULO", kTexto, 2},
    {"CODIGOESTAB", kInteiro}, {"CLASSIFORGAN", kTexto, 30}, {"DATATRANSF", kData}, {"CODIGOEMPRESA", kInteiro},
    {"NOMEESTABCOMPLETO", kTexto, 200}, {"ENDERECOESTAB", kTexto, 100}, {"NUMENDERESTAB", kTexto, 10},
    {"COMPLENDERESTAB", kTexto, 50}, {"BAIRROENDERESTAB", kTexto, 50}, {"CEPENDERESTAB", kTexto, 8},
    {"CODIGOATIVFEDERAL", kTexto, 9}, {"DDDFONE", kInteiro}, {"NUMEROFONE", kInteiro}, {"TIPOINSCR", kInteiro},
    {"INSCRCAEPF", kTexto, 18}, {"ESTAB_INSCRFEDERAL", kTexto, 18}, {"CAEPF", kTexto, 18},
    {"INSCRFEDERAL", kTexto, 18}, {"CODIGOMUNIC", kInteiro}, {"SIGLAESTADO", kTexto, 2}, {"NOMEMUNIC", kTexto, 50},
    {"NOMEPAIS", kTexto, 100}, {"OE_INSCRFEDERAL", kTexto, 18}, {"OE_SIGLAESTADO", kTexto, 2},
    {"DESCRICAO_PARTECORPO", kTexto, 420}, {"DESCRICAO_LESAO", kTexto, 600}, {"INSCRICAOORGAOCLASSE", kTexto, 18},
    {"NOMECORPOCLINICO", kTexto, 70}, {"ORGAOCLASSE", kInteiro}, {"UFORGAOCLASSE", kTexto, 2},
    {"RECIBO", kTexto, 30}, {"DATAENVIO", TnTipoCampo::TimeStamp}, {"RECIBOANT", kTexto, 100},
};

// Stored as minutes but shown as text, which is why kCamposCATSST declares them with 5 characters,
// the length of "10:15". Executar converts them after the general copy.
constexpr const char* kCamposHoraCATSST[] = {"HORAAFAST", "HORAATENDIMENTO", "HORAATEACIDTRAB"};

// The captions of the columns the dictionary does not give; the others are
// their tables' (the CAT's first).
constexpr std::pair<const char*, const char*> kRotulosCATSST[] = {
    {"CODIGOAGENTECAUSADORCACID", "Agente Causador"},   {"DESCRICAO_AGENTEACIDENTE", "Descrição Agente Causador"},
    {"CODIGOSITUACAOGERADORACID", "Situação Geradora"}, {"DESCRICAO_SITUACAOACIDENTE", "Descrição Situação Geradora"},
    {"FP_NOMEPESSOA", "Nome"},                          {"CBO", "CBO"},
    {"ESTAB_INSCRFEDERAL", "Inscrição Estabelecimento"}, {"INSCRFEDERAL", "Inscrição do Local"},
    {"NOMEPAIS", "País"},                               {"OE_INSCRFEDERAL", "Inscrição Outra Empresa"},
    {"OE_SIGLAESTADO", "Estado Outra Empresa"},         {"DESCRICAO_PARTECORPO", "Descrição Parte Atingida"},
    {"DESCRICAO_LESAO", "Descrição Natureza da Lesão"}, {"NOMECORPOCLINICO", "Médico Emitente"},
    {"RECIBO", "Recibo"},                               {"DATAENVIO", "Data Envio"},
    {"RECIBOANT", "Recibo CAT Anterior"},
};
// The order decides: a column found in several of these tables takes the first title that is not
// empty, so FUNCCATSST wins over the tables after it.
constexpr const char* kTabelasRotuloCATSST[] = {"FUNCCATSST", "FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "ESTAB",
                                                 "CORPOCLINICO", "MUNICIPIO", "TIPOCONTRATO"};

// Finds a caption in three steps: the fixed list, then the dictionary's tables, then the field's
// own name. It never returns an empty text for a named field, which the file's header relies on.
std::string RotuloCATSST(std::string_view campo) {
  for (const auto& [nome, rotulo] : kRotulosCATSST)
    if (campo == nome) return rotulo;
  const auto dicionario = TnDicionario::Instancia();
  for (const char* tabela : kTabelasRotuloCATSST) {
    // Without a dictionary, or with a table or column it does not know, the pointers stay null and
    // the search goes on to the next table.
    const TnTabelaDef* t = dicionario ? dicionario->Tabela(tabela) : nullptr;
    const TnColunaDef* c = t ? t->Coluna(campo) : nullptr;
    if (c && !c->titulo.empty()) return c->titulo;
  }
  return std::string(campo);
}

// The job title (and its CBO), the workplace and the receipts are optional
// links: a CAT without them is listed with their columns empty.
constexpr const char* kTextoCATSST =
    "SELECT FCS.*, "
    "CASE WHEN FCS.TIPOACID = 2 THEN FCS.AGENCAUSADORDOEN ELSE FCS.AGENCAUSADORACID END AS CODIGOAGENTECAUSADORCACID, "
    "CASE WHEN FCS.TIPOACID = 2 THEN SGD.DESCRICAO ELSE AGA.DESCRICAOCAUSADORACIDTRAB END AS DESCRICAO_AGENTEACIDENTE, "
    "CASE WHEN FCS.TIPOACID = 2 THEN FCS.SITGERADORADOEN ELSE FCS.SITGERADORAACID END AS CODIGOSITUACAOGERADORACID, "
    "SIT.DESCRICAO AS DESCRICAO_SITUACAOACIDENTE, "
    "COALESCE(FP.NOMEFUNC, FP.NOMESOCIAL) AS FP_NOMEPESSOA, FP.CEPFUNC, FP.DATANASC, FP.SEXO, FP.ESTADOCIVIL, "
    "FP.CPFFUNC, CB.CBO, FC.CATEGESOCIAL, FC.CODIGOTIPOCONTR, TC.TIPOCONTR, FC.DATADEM, FC.DATAAPOSENT, "
    "FC.TIPOVINCULO, FL.CODIGOESTAB, FL.CLASSIFORGAN, FL.DATATRANSF, E.NOMEESTABCOMPLETO, E.ENDERECOESTAB, "
    "E.NUMENDERESTAB, E.COMPLENDERESTAB, E.BAIRROENDERESTAB, E.CEPENDERESTAB, E.CODIGOATIVFEDERAL, E.DDDFONE, "
    "E.NUMEROFONE, E.TIPOINSCR, E.INSCRCAEPF, E.INSCRFEDERAL AS ESTAB_INSCRFEDERAL, "
    "COALESCE(CAST(E.TIPOINSCR AS VARCHAR(18)), E.CAEPF) AS CAEPF, "
    "COALESCE(OE.INSCRFEDERAL, E.INSCRFEDERAL) AS INSCRFEDERAL, COALESCE(E.CODIGOMUNIC, OE.CODIGOMUNIC) AS ESTAB_MUNIC, "
    "ES.SIGLAESTADO AS ESTADO_CAT, MU.NOMEMUNIC, CASE WHEN ES.ESTADOBRASIL = '1' THEN 'BRASIL' ELSE PA.NOMEPAIS END "
    "AS NOMEPAIS, OE.INSCRFEDERAL AS OE_INSCRFEDERAL, OE.SIGLAESTADO AS OE_SIGLAESTADO, "
    "PC.DESCRICAO AS DESCRICAO_PARTECORPO, NL.DESCRICAO AS DESCRICAO_LESAO, CC.INSCRICAOORGAOCLASSE, "
    "CC.NOME AS NOMECORPOCLINICO, CC.ORGAOCLASSE, CC.UFORGAOCLASSE, R.RECIBO, R.DATAENVIO "
    "FROM FUNCCATSST FCS "
    "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FCS.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FCS.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
    "LEFT JOIN FUNCCARGO FCG ON FCG.CODIGOEMPRESA = FCS.CODIGOEMPRESA AND FCG.CODIGOFUNCCONTR = FCS.CODIGOFUNCCONTR "
    "AND FCG.DATAINICIAL = (SELECT MAX(M.DATAINICIAL) FROM FUNCCARGO M WHERE M.CODIGOEMPRESA = FCS.CODIGOEMPRESA AND "
    "M.CODIGOFUNCCONTR = FCS.CODIGOFUNCCONTR AND M.DATAINICIAL <= FCS.DATACAT) "
    "LEFT JOIN CARGO CG ON CG.CODIGOCARGO = FCG.CODIGOCARGO "
    "LEFT JOIN CBO CB ON CB.CBO = CG.CBO "
    "LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FCS.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FCS.CODIGOFUNCCONTR "
    "AND FL.DATATRANSF = (SELECT MAX(M.DATATRANSF) FROM FUNCLOCAL M WHERE M.CODIGOEMPRESA = FCS.CODIGOEMPRESA AND "
    "M.CODIGOFUNCCONTR = FCS.CODIGOFUNCCONTR AND M.DATATRANSF <= FCS.DATACAT) "
    "LEFT JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB "
    "LEFT JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = FCS.CODIGOOUTEMP "
    "LEFT JOIN ESTADO ES ON ES.SIGLAESTADO = FCS.SIGLAESTADO "
    "LEFT JOIN PAIS PA ON PA.CODIGOPAIS = ES.CODIGOPAIS "
    "LEFT JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
    "LEFT JOIN PARTECORPOATINGIDA PC ON PC.CODIGOPARTEATINGIDA = FCS.PARTEATINGIDA "
    "LEFT JOIN CORPOCLINICO CC ON CC.CODIGOCORPOCLINICO = FCS.CODIGOCORPOCLINICO "
    "LEFT JOIN NATUREZALESAOSST NL ON NL.CODIGOSITUACAO = FCS.CODIGOLESAO "
    "LEFT JOIN MUNICIPIO MU ON MU.SIGLAESTADO = FCS.SIGLAESTADO AND MU.CODIGOMUNIC = FCS.CODIGOMUNIC "
    "LEFT JOIN CATSITGERADORA SIT ON SIT.CODIGOSITUACAO = CASE WHEN FCS.TIPOACID = 2 THEN FCS.SITGERADORADOEN ELSE "
    "FCS.SITGERADORAACID END "
    "LEFT JOIN CATSITGERADORA SGD ON SGD.CODIGOSITUACAO = FCS.AGENCAUSADORDOEN "
    "LEFT JOIN AGENTECAUSADORACIDTRAB AGA ON AGA.CODIGOAGENTECAUSADOR = FCS.AGENCAUSADORACID "
    "LEFT JOIN (SELECT D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.NUMEROACIDENTE, D.DATACAT, D.SEQ, MAX(T.RECIBO) AS RECIBO, "
    "MAX(T.DATAENVIO) AS DATAENVIO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2210 D ON D.CODIGOEMPRESA = "
    "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.STATUS IN (:PROCESSADO, "
    ":PROCESSADOADV) GROUP BY D.CODIGOEMPRESA, D.CODIGOFUNCCONTR, D.NUMEROACIDENTE, D.DATACAT, D.SEQ) R ON "
    "R.CODIGOEMPRESA = FCS.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = FCS.CODIGOFUNCCONTR AND R.NUMEROACIDENTE = "
    "FCS.NUMEROACIDENTE AND R.DATACAT = FCS.DATACAT AND R.SEQ = FCS.SEQ "
    "WHERE FCS.CODIGOEMPRESA = :CODIGOEMPRESA AND FCS.DATACAT BETWEEN :DATAINICIAL AND :DATAFINAL";

// The controls off for the scope's life, on again whatever happens.
struct TnControlesCATSST {
  // Must live as long as the filling of the grid: a temporary would switch the controls on again
  // at once.
  explicit TnControlesCATSST(TnClientDataSet& ds) : ds_(ds) { ds_.DisableControls(); }
  // Goes back to the first row before the controls are on, so they do not come back showing the
  // last row appended. Runs too when the filling ends in an exception.
  ~TnControlesCATSST() {
    ds_.First();
    ds_.EnableControls();
  }
  TnClientDataSet& ds_;
};

// A value for the file: texts without the separator.
std::string CelulaCATSST(const TnField& f) {
  // Uses the text as displayed, not the raw value; a null becomes an empty cell, so the columns
  // after it keep their position.
  std::string texto = f.EhNulo() ? std::string() : f.DisplayText();
  // Each such character becomes one space: "corte; mão" is written "corte  mão". A line break left
  // in a long text such as OBSCAT would cut the row in two, since cells are not quoted.
  for (char& c : texto)
    if (c == ';' || c == '\n' || c == '\r') c = ' ';
  return texto;
}

}  // namespace

void TnruvDPCATSST::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  // The base has already created its own parameters, so these are added after them.
  TnpqPowerParam& p = Params();
  p.AddSeparador("CAT-SST eSocial");
  p.AddItem(kParamEmpresaCAT, "Empresa", {TnTipoCampo::Integer}).SetRequired(true);
  // Kept as text because it holds an interval and not one number: the tests give "1-99" for the
  // contracts.
  p.AddItem(kParamContratosCAT, "Contrato do Empregado", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetRequired(true);
  p.AddItem(kParamDataInicialCAT, "Data Inicial", {TnTipoCampo::Date}, TnControleParam::Data).SetRequired(true);
  p.AddItem(kParamDataFinalCAT, "Data Final", {TnTipoCampo::Date}, TnControleParam::Data).SetRequired(true);
  // This and the accident number are optional interval texts: "1..2" keeps sequences 1 and 2, and
  // a blank one adds no condition to the statement.
  p.AddItem(kParamSeqCAT, "Sequência CAT", {TnTipoCampo::String, 100});
  p.AddItem(kParamAcidenteCAT, "Número Acidente", {TnTipoCampo::String, 100});
}

void TnruvDPCATSST::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  TnClientDataSet& g = AddTab(kGradeCATSST, "CAT-SST eSocial");
  // The order of the fields here becomes the order of the cells in the file, so it has to be that
  // of kCamposCATSST, which also gives the header.
  for (const TnCampoCATSST& c : kCamposCATSST) g.AdicionarCampo(c.nome, {c.tipo, c.tamanho}).DisplayLabel = RotuloCATSST(c.nome);
  // Comes after the loop, since the data set is created from the fields defined so far.
  g.CreateDataSet();
}

// Takes trimmed interval texts and puts their conditions into the statement itself; company, dates
// and statuses stay as named parameters, which Executar binds.
std::string TnruvDPCATSST::TextoSQL(const std::string& sequencias, const std::string& acidentes,
                                    const std::string& contratos) {
  // The fixed text ends inside its WHERE, after the date range, so each FilterInterval result must
  // be able to follow it directly, bringing its own AND or being empty. ORDER BY has to stay last.
  // Sorting by contract, date and sequence puts a reopening after the initial CAT of the same
  // date.
  return std::string(kTextoCATSST) + FilterInterval("FCS.SEQ", sequencias) +
         FilterInterval("FCS.NUMEROACIDENTE", acidentes) + FilterInterval("FCS.CODIGOFUNCCONTR", contratos) +
         " ORDER BY FCS.CODIGOEMPRESA, FCS.CODIGOFUNCCONTR, FCS.DATACAT, FCS.SEQ";
}

void TnruvDPCATSST::Executar() {
  std::string sql;
  // The statement is built before anything else, so a malformed interval ends as an EnParam, the
  // error tied to a parameter, before the base's step and before the grid is touched.
  try {
    sql = TextoSQL(std::string(ApararEspacos(GetControlValues(kParamSeqCAT))),
                   std::string(ApararEspacos(GetControlValues(kParamAcidenteCAT))),
                   std::string(ApararEspacos(GetControlValues(kParamContratosCAT))));
  } catch (const std::invalid_argument& e) {
    throw EnParam(kParamContratosCAT, e.what());
  }
  TnDMPowerParamcxGrid::Executar();
  // The loop below only appends and nothing here empties the grid, so it counts on starting
  // without rows; the tests run one screen twice and expect just the second run's rows.
  TnClientDataSet& linhas = Tab(kGradeCATSST);
  // Declared before the cursor, therefore destroyed after it: the cursor is gone by the time the
  // controls come back on.
  TnControlesCATSST controles(linhas);
  // Both dates are included, as BETWEEN does: a final date of 31/03/2025 lists a CAT of that day.
  // The two statuses limit the receipts only, so a CAT whose S-2210 is merely scheduled is still
  // listed, with no receipt. Receipts are grouped by CAT before the join, so one sent twice does
  // not appear twice.
  auto cursor = Contexto().Conexao().Abrir(
      sql, {{"CODIGOEMPRESA", Params().Param(kParamEmpresaCAT).Valor().ComoInteger()},
            {"DATAINICIAL", Params().Param(kParamDataInicialCAT).Valor().ComoData()},
            {"DATAFINAL", Params().Param(kParamDataFinalCAT).Valor().ComoData()},
            {"PROCESSADO", bookkeeping::kStatusProcessado},
            {"PROCESSADOADV", bookkeeping::kStatusProcessadoAdvertencia}});
  // Job title and workplace are the latest ones starting on or before the CAT date. For a CAT of
  // 12/03/2025 whose only workplace starts on 01/04/2025 none qualifies, and the establishment
  // columns arrive null while the worker's name is still there.
  for (cursor->First(); !cursor->Eof(); cursor->Next()) {
    linhas.Append();
    for (const TnCampoCATSST& c : kCamposCATSST) {
      // A field the query does not bring is passed over, not treated as an error; RECIBOANT gets
      // its value further down. Agent and situation come under one alias each, taken from the
      // disease columns when TIPOACID is 2 and from the accident columns otherwise.
      const TnField* origem = cursor->FindField(c.nome);
      if (origem && !origem->EhNulo()) linhas.FieldByName(c.nome).DefinirValor(origem->Valor());
    }
    // The place's municipality is the establishment's, else the other
    // company's; its state the CAT's own when registered.
    const TnField& municipio = cursor->FieldByName("ESTAB_MUNIC");
    // The loop above has already copied the CAT's own CODIGOMUNIC, so the null case needs the
    // Clear: without it that code would stay, as if it were the establishment's or the other
    // company's.
    if (!municipio.EhNulo()) linhas.FieldByName("CODIGOMUNIC").DefinirValor(municipio.Valor());
    else linhas.FieldByName("CODIGOMUNIC").Clear();
    // Replaces the state copied by the loop with the one found in ESTADO; the join is optional, so
    // a state missing from that table ends up null.
    linhas.FieldByName("SIGLAESTADO").DefinirValor(cursor->FieldByName("ESTADO_CAT").Valor());
    // Overwrites the plain minutes copied by the loop: 615 becomes "10:15" (10 * 60 + 15) and 135
    // becomes "02:15". A null stays empty and does not turn into "00:00".
    for (const char* hora : kCamposHoraCATSST) {
      const TnField& minutos = cursor->FieldByName(hora);
      if (minutos.EhNulo()) linhas.FieldByName(hora).Clear();
      else linhas.FieldByName(hora).DefinirValor(MinutosParaHoras(minutos.ComoInteger(), "%hh:%mm"));
    }
    // Asked once for each row, on the connection whose cursor is still open, with the full key of
    // the CAT. In the tests sequence 2, a reopening, gets the receipt of sequence 1, while
    // sequence 1 itself gets none.
    const std::string anterior = bookkeeping::ReciboCATAnterior(
        Contexto().Conexao(), cursor->FieldByName("CODIGOEMPRESA").ComoInteger(),
        cursor->FieldByName("CODIGOFUNCCONTR").ComoInteger(), cursor->FieldByName("DATACAT").ComoData(),
        cursor->FieldByName("NUMEROACIDENTE").ComoInteger(), cursor->FieldByName("SEQ").ComoInteger());
    // An empty answer leaves the field null, as the appended row has it.
    if (!anterior.empty()) linhas.FieldByName("RECIBOANT").DefinirValor(anterior);
    linhas.Post();
  }
}

// The rows as a file the person downloads (or the command line saves).
void TnruvDPCATSST::DepoisExecutareFecharTransacao() {
  // Works from the grid's rows alone and runs no query of its own, so it needs neither the cursor
  // nor the statement of Executar.
  TnDMPowerParamcxGrid::DepoisExecutareFecharTransacao();
  TnClientDataSet& linhas = Tab(kGradeCATSST);
  // A period without CATs offers no file, not one with just the header.
  if (linhas.IsEmpty()) return;
  std::string conteudo;
  // The separator depends on whether anything was written yet, which works because the first
  // caption is never empty.
  for (const TnCampoCATSST& c : kCamposCATSST) conteudo += std::string(conteudo.empty() ? "" : ";") + RotuloCATSST(c.nome);
  conteudo += '\n';
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    std::string linha;
    // Goes by position, not by name: cell i falls under caption i only while the grid has exactly
    // the fields of kCamposCATSST in that order.
    for (int i = 0; i < linhas.FieldCount(); ++i) linha += (i ? ";" : "") + CelulaCATSST(linhas.Fields(i));
    conteudo += linha + '\n';
  }
  // The loop leaves the grid past its last row; this puts it back on the first for whoever shows
  // it.
  linhas.First();
  // The charset matters to the reader of the file, as captions such as "Descrição Agente Causador"
  // carry accents.
  OferecerArquivo(kArquivoCATSST, conteudo, "text/csv; charset=UTF-8");
}

}  // namespace corvane

namespace nruvDPCATSST_U {
namespace {
// Ties the class to its menu facts. Those are constexpr, so they already have their values when
// this object is constructed at load time.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPCATSST>(corvane::kFatosCATSSTImpressao));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nruvDPCATSST_U
