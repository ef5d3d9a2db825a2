/*
 * Turns one calculation period into a document with a payslip per contract, and does the same for
 * 13th salary receipts. EscreverPaginas gathers the panel's values through Pedido and hands them
 * to a TnLeitorHolerites, whose constructor checks the period and reads the header shared by the
 * pages. Percorrer then runs one query for contracts and one for items, matches them in memory by
 * CODIGOFUNCCONTR and passes a finished record per contract to a callback. Escrever lays that
 * record over the header and writes a page, while Registros collects the bare records.
 */
#include "nRuvRRHolerite_U.h"

#include <utility>

#include "corvane/calculation/nItensDocumento_U.h"
#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/payroll/engine/nCalculoInterrompido_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nConjuntoRelatorio_U.h"
#include "platform/report/nDocumentoHTML_U.h"
#include "platform/report/nLayoutHolerite_U.h"

namespace corvane {

using namespace fw;
using report::TnRegistroRelatorio;

namespace {

constexpr TnFatosClasse kFatosHolerite{.categoria = menu::kRelatoriosFolha,
                                       .caption = "Holerites - Recibos de Pagamento", .ordem = 10};
constexpr TnFatosClasse kFatosRecibo13{.categoria = menu::kRelatoriosFolha,
                                       .caption = "Recibos de 13º Salário", .ordem = 30};
const report::TnRegistroDocumento kDocumentoHolerite({holerite::kRelatorio, "Holerites - Recibos de Pagamento"});
const report::TnRegistroDocumento kDocumentoRecibo13({holerite::kRelatorio13, "Recibos de 13º Salário"});

// The inner join means a period whose calculation type has no TIPOCALCULO row reads as missing,
// and the constructor refuses it.
constexpr const char* kSQLPeriodoHolerite =
    "SELECT PC.COMPET, PC.DATAFINALFOLHA, PC.DATAPGTO, PC.CODIGOTIPOCALC, T.DESCRTIPOCALC FROM PERIODOCALCULO PC "
    "JOIN TIPOCALCULO T ON T.CODIGOTIPOCALC = PC.CODIGOTIPOCALC WHERE PC.CODIGOEMPRESA = :E AND "
    "PC.CODIGOPERCALCULO = :P";

// The bases and FGTS the calculation recorded, summed over the contract's
// rows of IMPOSTOCALCULO (one per establishment, unit, cost centre...).
std::string SomaImpostoHolerite(const char* colunas, const char* nome) {
  // A subquery per column, not a join, keeps one row per contract: joined, a contract with three
  // tax rows would yield three payslips. It refers to the alias F, so it fits only a query that
  // names FUNCPERCALCULO that way.
  return std::string("(SELECT SUM(") + colunas +
         ") FROM IMPOSTOCALCULO I WHERE I.CODIGOEMPRESA = F.CODIGOEMPRESA AND I.CODIGOPERCALCULO = "
         "F.CODIGOPERCALCULO AND I.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR) AS " + nome;
}

// Salary and job come by LEFT JOIN, so a contract lacking either still gets its payslip. The job's
// version is the latest one started by :DF, or else its earliest: with versions from 2020 and
// 2024, a period ending in 2023 takes 2020, and so does one ending in 2019.
std::string SQLContratosHolerite(const TnPedidoHolerite& p) {
  std::string sql =
      "SELECT F.CODIGOFUNCCONTR, P.NOMEFUNC, C.DATAADM, F.DATAPGTOFOLHA, S.VALORSAL, G.DESCRCARGO, G.CBO, "
      "(SELECT MIN(I.CODIGOESTAB) FROM IMPOSTOCALCULO I WHERE I.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
      "I.CODIGOPERCALCULO = F.CODIGOPERCALCULO AND I.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR) AS CODIGOESTAB, " +
      SomaImpostoHolerite("I.BASEINSSFUNC + I.BASEINSS13FUNC", "BASEINSS") + ", " +
      SomaImpostoHolerite("I.BASEFGTSNORM + I.BASEFGTS13", "BASEFGTS") + ", " +
      SomaImpostoHolerite("I.VALORFGTSNORM + I.VALORFGTS13", "FGTSMES") +
      " FROM FUNCPERCALCULO F "
      "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = F.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
      "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
      "LEFT JOIN FUNCSALARIO S ON S.CODIGOEMPRESA = F.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND "
      "S.DATAINICIAL = F.DATASALARIO AND S.SEQ = F.SEQFUNCSALARIO "
      "LEFT JOIN FUNCCARGO H ON H.CODIGOEMPRESA = F.CODIGOEMPRESA AND H.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND "
      "H.DATAINICIAL = F.DATACARGO "
      "LEFT JOIN CARGO G ON G.CODIGOCARGO = H.CODIGOCARGO AND G.DATAINICIAL = COALESCE((SELECT MAX(GX.DATAINICIAL) "
      "FROM CARGO GX WHERE GX.CODIGOCARGO = H.CODIGOCARGO AND GX.DATAINICIAL <= :DF), (SELECT MIN(GY.DATAINICIAL) "
      "FROM CARGO GY WHERE GY.CODIGOCARGO = H.CODIGOCARGO)) "
      "WHERE F.CODIGOEMPRESA = :E AND F.CODIGOPERCALCULO = :P" +
      FilterInterval("F.CODIGOFUNCCONTR", p.contratos);
  // Only "1" and "3" narrow the list; another value, "2" included, keeps the period's contracts as
  // they are.
  if (p.consideraEmiteEnv == "1") sql += " AND F.EMITEENVEL = '1'";
  // The comparison is strict: in a period ending 31/01, a dismissal on 31/01 leaves the contract
  // out and one on 01/02 keeps it.
  if (p.consideraEmiteEnv == "3") sql += " AND (C.DATADEM IS NULL OR C.DATADEM > :DF)";
  return sql + " ORDER BY F.CODIGOFUNCCONTR";
}

// Applies the contract interval but not the envelope choice, so it may return items of contracts
// that SQLContratosHolerite left out; Percorrer starts from the contracts and never looks those
// up.
std::string SQLItensHolerite(const TnPedidoHolerite& p) {
  return "SELECT CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, EV.DESCREVENTO, EV.TIPOEVENTO, CE.BASEEVENTO, CE.REFEREVENTO, "
         "CE.VALOREVENTO FROM CALCULOEVENTO CE JOIN EVENTO EV ON " +
         CondicaoVersaoEvento("EV", "CE") + " WHERE CE.CODIGOEMPRESA = :E AND CE.CODIGOPERCALCULO = :P" +
         FilterInterval("CE.CODIGOFUNCCONTR", p.contratos) + " ORDER BY CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO";
}

// Meant for types that passed EhPeriodo13, so the second title covers 21 and 23.
std::string TituloRecibo13(int tipo) {
  return tipo == 20 ? "Recibo de 13º Salário - 1ª Parcela" : "Recibo de 13º Salário - 2ª Parcela";
}

bool EhPeriodo13(int tipo) { return tipo == 20 || tipo == 21 || tipo == 23; }

}  // namespace

// Both refusals happen here, before a page can be written. The request is moved into pedido_, so
// the body must read that member and not the emptied argument.
TnLeitorHolerites::TnLeitorHolerites(TnDMConexao& conexao, TnPedidoHolerite pedido, bool somente13)
    : conexao_(conexao), pedido_(std::move(pedido)) {
  auto cursor = conexao_.Abrir(kSQLPeriodoHolerite, {{"E", pedido_.empresa}, {"P", pedido_.periodo}});
  if (cursor->Eof())
    throw EnParam(report::documento::kCodigoPerCalculo,
                  "Período de cálculo " + std::to_string(pedido_.periodo) + " não encontrado na empresa " +
                      std::to_string(pedido_.empresa));
  tipoCalculo_ = cursor->FieldByName("CODIGOTIPOCALC").ComoInteger();
  if (somente13 && !EhPeriodo13(tipoCalculo_))
    throw EnParam(report::documento::kCodigoPerCalculo,
                  "O período de cálculo " + std::to_string(pedido_.periodo) + " não é de 13º salário");
  // The day is cut from a full date: "01/03/2024" has ten characters and becomes "03/2024". Text
  // of another length is printed as it came.
  const std::string compet = report::TextoCampoRelatorio(cursor->FieldByName("COMPET"));
  dataFinal_ = cursor->FieldByName("DATAFINALFOLHA").Valor().ComoData();
  const TnEmpregadorDocumento empregador = LerEmpregadorDocumento(conexao_, pedido_.empresa);
  periodo_ = empregador.cabecalho;
  // Kept in the header only so that Percorrer can name establishments later; Escrever removes it
  // before a page goes out.
  periodo_.conjuntos["ESTABELECIMENTOS"] = empregador.estabelecimentos;
  periodo_.Com("COMPETENCIA", compet.size() == 10 ? compet.substr(3) : compet)
      .Com("TIPOCALCULO", report::TextoCampoRelatorio(cursor->FieldByName("DESCRTIPOCALC")))
      .Com("DATAPGTO", report::TextoCampoRelatorio(cursor->FieldByName("DATAPGTO")))
      .Com("TITULO", EhPeriodo13(tipoCalculo_) ? TituloRecibo13(tipoCalculo_) : "Recibo de Pagamento de Salário")
      .Com("CLASSE", pedido_.envelope ? report::kClasseMeiaPagina : report::kClassePagina)
      .Com("MENSAGEM", pedido_.mensagem);
}

// The callback gets a record local to the loop, which it may move from, and the number of
// contracts, known before the first call because both queries are read whole beforehand.
template <class F>
void TnLeitorHolerites::Percorrer(F&& pagina) {
  const TnParametros p{{"E", pedido_.empresa}, {"P", pedido_.periodo}, {"DF", dataFinal_}};
  const std::vector<TnRegistroRelatorio> contratos = report::LerConjunto(conexao_, SQLContratosHolerite(pedido_), p);
  const auto itens = report::AgruparPor(report::LerConjunto(conexao_, SQLItensHolerite(pedido_), p), "CODIGOFUNCCONTR");
  TnEmpregadorDocumento empregador;
  empregador.estabelecimentos = periodo_.conjuntos["ESTABELECIMENTOS"];
  // Gives contracts without items something lasting to refer to, so they still get a page and the
  // item lists aren't copied.
  static const std::vector<TnRegistroRelatorio> kSemItens;
  for (const TnRegistroRelatorio& c : contratos) {
    const auto it = itens.find(c.Campo("CODIGOFUNCCONTR"));
    const std::vector<TnRegistroRelatorio>& doContrato = it == itens.end() ? kSemItens : it->second;
    TnRegistroRelatorio r = c;
    r.Com("ESTAB", empregador.NomeEstab(c.Campo("CODIGOESTAB")))
        .Com("CARGO", c.Campo("DESCRCARGO"))
        .Com("SALARIOBASE", c.Campo("VALORSAL"));
    // Set only when the contract has its own payment date. Otherwise the field stays absent and
    // the period's DATAPGTO shows through when Escrever merges the two.
    if (!c.Campo("DATAPGTOFOLHA").empty()) r.Com("DATAPGTO", c.Campo("DATAPGTOFOLHA"));
    // The income tax base is the BASEEVENTO of the tax item itself. The 13th salary's item is
    // tried only when the first gives empty text, and if both do the field is left empty.
    std::string baseIRRF = ValorItemDocumento(doContrato, payroll::kEventoIRRF, "BASEEVENTO");
    if (baseIRRF.empty()) baseIRRF = ValorItemDocumento(doContrato, payroll::kEventoIRRF13, "BASEEVENTO");
    r.Com("BASEIRRF", baseIRRF);
    PreencherItensRecibo(doContrato, r);
    pagina(r, static_cast<int>(contratos.size()));
  }
}

void TnLeitorHolerites::Escrever(report::TnEscritorPaginas& escritor) {
  bool primeira = true;
  Percorrer([&](TnRegistroRelatorio& r, int total) {
    // The total must be announced once and ahead of the first page. With no contracts the callback
    // never runs, so neither Total nor Pagina is called.
    if (primeira) escritor.Total(total);
    primeira = false;
    // The page's own fields over the period's.
    TnRegistroRelatorio completo = periodo_;
    completo.conjuntos.erase("ESTABELECIMENTOS");
    // On equal names the contract wins: a period paid on 05/02 with a contract paid on 07/02
    // prints 07/02. The texts are moved out, as Percorrer doesn't use the record after the
    // callback.
    for (auto& [nome, texto] : r.campos) completo.campos[nome] = std::move(texto);
    for (auto& [nome, linhas] : r.conjuntos) completo.conjuntos[nome] = std::move(linhas);
    escritor.Pagina(report::ModeloHolerite(), completo);
  });
}

// These records lack the period's fields, such as COMPETENCIA and TITULO, which only Escrever
// adds.
std::vector<TnRegistroRelatorio> TnLeitorHolerites::Registros() {
  std::vector<TnRegistroRelatorio> todos;
  Percorrer([&](TnRegistroRelatorio& r, int) { todos.push_back(std::move(r)); });
  return todos;
}

// The values after "=" are the codes that Pedido and SQLContratosHolerite compare as text, so a
// change to one must be made in both places.
void TnRuvRRHolerite::CriarParametros() {
  TnRelatorioDocumento::CriarParametros();
  report::TnpqPowerParam& p = Params();
  p.AddItem(holerite::kConsideraEmiteEnv, "Considerar Emite Envelope?", {TnTipoCampo::String, 1},
            report::TnControleParam::Combo)
      .SetNomesValores("Sim=1;Não=2;Não, Ignorando Demitidos=3")
      .SetValorPadrao("2")
      .SetRequired(true);
  p.AddItem(holerite::kEnvelope, "Emite Envelope (dois por página)", {TnTipoCampo::String, 1},
            report::TnControleParam::Combo)
      .SetNomesValores("Sim=1;Não=0")
      .SetValorPadrao("0");
  p.AddItem(holerite::kMensagem, "Mensagem", {TnTipoCampo::String, 100});
}

// Rejects a missing period before the reader queries for it. A blank envelope choice counts as no,
// and a blank kConsideraEmiteEnv acts like "2".
TnPedidoHolerite TnRuvRRHolerite::Pedido() const {
  TnPedidoHolerite p;
  p.empresa = Empresa();
  p.periodo = Periodo();
  if (p.periodo <= 0) throw EnParam(report::documento::kCodigoPerCalculo, "Informe o período de cálculo");
  p.contratos = Contratos();
  p.consideraEmiteEnv = std::string(ApararEspacos(GetControlValues(holerite::kConsideraEmiteEnv)));
  p.envelope = ApararEspacos(GetControlValues(holerite::kEnvelope)) == "1";
  p.mensagem = std::string(ApararEspacos(GetControlValues(holerite::kMensagem)));
  return p;
}

std::string TnRuvRRHolerite::NomeArquivoDocumento() const {
  return "holerites_" + std::to_string(Empresa()) + "_" + std::to_string(Periodo());
}

// A period whose calculation was left halfway holds new results for some
// contracts and old ones for the rest: the document says so before its pages.
std::string TnRuvRRHolerite::AvisoDocumento() {
  // Without a period there is nothing to look up, so no query is made and the missing period is
  // left for Pedido to report.
  return Periodo() > 0 ? payroll::TextoCalculoInterrompido(Contexto().Conexao(), Empresa(), Periodo()) : std::string();
}

// The separate prefix keeps receipts and payslips of the same period apart: company 3, period 120
// gives recibos13_3_120 here and holerites_3_120 there.
std::string TnRuvRRRecibo13::NomeArquivoDocumento() const {
  return "recibos13_" + std::to_string(Empresa()) + "_" + std::to_string(Periodo());
}

std::string TnRuvRRHolerite::EstiloDocumento() const { return report::EstiloHolerite(); }

// TnRuvRRRecibo13 inherits this unchanged; its override of Somente13 is what makes the reader
// refuse other periods.
void TnRuvRRHolerite::EscreverPaginas(report::TnEscritorPaginas& escritor) {
  TnLeitorHolerites leitor(Contexto().Conexao(), Pedido(), Somente13());
  leitor.Escrever(escritor);
}

}  // namespace corvane

namespace nRuvRRHolerite_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvRRHolerite>(corvane::kFatosHolerite),
                                   fw::Classe<corvane::TnRuvRRRecibo13>(corvane::kFatosRecibo13));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvRRHolerite_U
