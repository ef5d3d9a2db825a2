/*
 * Assembles the payroll-loan discount relation in datasets supplied by the caller.
 * CarregarDadosPreliminares runs the queries and keeps their results in three members; the two
 * methods that fill the report then only walk those results, so they must come after it. The
 * workers are copied almost field by field, while the instalments are matched in memory with the
 * S-5003 lines. The destination datasets need the fields made by CriarCamposRelacaoPrincipal and
 * CriarCamposRelacaoParcelas, because values are set by field name.
 */
#include "nRuvORelacaoDescontosConsignados_U.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "corvane/frame/nEnumeracoes_U.h"
#include "corvane/webservices/loans/nFiltrosParamseConsignadoRelatorios_U.h"
#include "corvane/webservices/loans/nPainelRelatoriosConsignado_U.h"
#include "corvane/webservices/loans/nRuvSqlRelateConsignado_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// One definition for the four money columns of the instalments, so that amounts being compared
// have the same precision.
const TnDefTipo kMoeda{TnTipoCampo::FMTBCD, 0, 18, 2};

// The category's text takes the width of the longest name of the eSocial
// table (category 101 has 104 characters).
const TnCampoRelatorioConsignado kCamposPrincipal[] = {
    {"CODIGOEMPRESA", {TnTipoCampo::Integer}, "Empresa"},
    {"NOMEESTAB", {TnTipoCampo::String, 100}, "Filial"},
    {"INSCRFEDERAL", {TnTipoCampo::String, 18}, "Inscrição"},
    {"CODIGOFUNCCONTR", {TnTipoCampo::Integer}, "Contrato"},
    {"NOMEFUNC", {TnTipoCampo::String, 80}, "Funcionário"},
    {"CPFFUNC", {TnTipoCampo::String, 14}, "CPF"},
    {"MATRICULAESOCIAL", {TnTipoCampo::String, 30}, "Matrícula eSocial"},
    {"CATEGESOCIAL", {TnTipoCampo::Integer}, "Categoria"},
    {"CATEGESOCIALDESCRICAO", {TnTipoCampo::String, 150}, "Descrição Categoria"},
    {"CODIGOESTAB", {TnTipoCampo::Integer}, "Código Filial"},
    {"CLASSIFORGAN", {TnTipoCampo::String, 20}, "Organograma"},
};

// The return's contract number takes the width the return gives it.
const TnCampoRelatorioConsignado kCamposParcelas[] = {
    {"CODIGOEMPRESA", {TnTipoCampo::Integer}, "Empresa"},
    {"CODIGOFUNCCONTR", {TnTipoCampo::Integer}, "Contrato"},
    {"DATAVALE", {TnTipoCampo::Date}, "Data do Vale"},
    {"NRDOC", {TnTipoCampo::String, 20}, "Nº Contrato Empréstimo"},
    {"INSTFINANC", {TnTipoCampo::Integer}, "Inst. Financeira"},
    {"NROPARCELA", {TnTipoCampo::Integer}, "Parcela"},
    {"VALORPARCELA", kMoeda, "Valor Parcela"},
    {"VALORPAGO", kMoeda, "Valor Pago"},
    {"VALORAPAGAR", kMoeda, "Valor a Pagar"},
    {"DATAHORALCTO", {TnTipoCampo::TimeStamp}, "Data/Hora Lançamento"},
    {"ORIGEMDADO", {TnTipoCampo::String, 30}, "Origem"},
    {"RET5003NRCONTRATO", {TnTipoCampo::String, 40}, "S-5003 Nº Contrato"},
    {"RET5003INSTFINANC", {TnTipoCampo::Integer}, "S-5003 Inst. Financeira"},
    {"RET5003VRECONSIGNADO", kMoeda, "S-5003 Valor Consignado"},
    {"ORDEMESOCIAL", {TnTipoCampo::SmallInt}, "Ordem eSocial"},
    {"DUPLICADO", {TnTipoCampo::SmallInt}, "Duplicado"},
};

// A null category or a code outside the eSocial table gives an empty text, so the row is still
// listed.
std::string CategoriaDescricao(const TnField& categoria) {
  if (categoria.EhNulo()) return {};
  const TnCategoriaeSocial c = TnCategoriaeSocialEnum::ValueToEnum(categoria.ComoInteger());
  return TnCategoriaeSocialEnum::EhValido(c) ? TnCategoriaeSocialEnum::GetName(c) : std::string();
}

// Joins the parts with '|', as in "BARS0001|341|1". Counting and lookup must both pass the trimmed
// number and the institution as an integer, or equal loans would get different keys.
std::string Chave(const std::string& nrContrato, int instituicao, int contrato) {
  char texto[160];
  std::snprintf(texto, sizeof texto, "%s|%d|%d", nrContrato.c_str(), instituicao, contrato);
  return texto;
}

void Copiar(TnClientDataSet& destino, const char* campo, const TnField& origem) {
  destino.FieldByName(campo).DefinirValor(origem.Valor());
}

}  // namespace

std::string TextoOrigemDadoParcela(int codigo) {
  // The position is the code less one: 3 gives "Importado". A new origin needs both a text here
  // and a higher upper limit in the test below.
  static const char* const kTextos[] = {"Automático", "Digitado", "Importado", "AjusteManual",
                                        "Lançamento Analático", "CRM", "Ombra", "Analista Contábil",
                                        "Apuração", "VEX"};
  return codigo >= 1 && codigo <= 10 ? kTextos[codigo - 1] : "Nenhum";
}

int InstituicaoComoInteiro(const std::string& texto) {
  const std::string_view t = ApararEspacos(texto);
  // Only digits pass, so a sign or a letter gives -1 and no real code can be confused with it. The
  // limit of nine digits keeps the value within an int, so stoi cannot overflow.
  if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(std::string(t));
}

void CriarCamposRelacaoPrincipal(TnClientDataSet& ds) { CriarCamposRelatorio(ds, kCamposPrincipal); }
void CriarCamposRelacaoParcelas(TnClientDataSet& ds) { CriarCamposRelatorio(ds, kCamposParcelas); }

// The results came from ExecutarSQL and are handed to DestruirSQL here, which is why the
// destructor is written out.
TnRuvORelacaoDescontosConsignados::~TnRuvORelacaoDescontosConsignados() {
  DestruirSQL(FCdsPrincipal);
  DestruirSQL(FCdsParcelas);
  DestruirSQL(FCdsRetornoS5003);
}

TnRuvORelacaoDescontosConsignados& TnRuvORelacaoDescontosConsignados::FiltrosParamseConsignadoRelatorios(
    TFiltrosParamseConsignadoRelatorios& AFiltrosParams) {
  // Only the address is kept, so the filter object must live until CarregarDadosPreliminares has
  // returned.
  FFiltrosParams = &AFiltrosParams;
  return *this;
}

TnRuvORelacaoDescontosConsignados& TnRuvORelacaoDescontosConsignados::CarregarDadosPreliminares() {
  if (!FFiltrosParams) throw std::logic_error("TnRuvORelacaoDescontosConsignados: filtros não informados");
  TFiltrosParamseConsignadoRelatorios& f = *FFiltrosParams;
  // This first filter uses the origin the caller set. Each filter text is built in its own
  // statement, before ParametrosConsulta is read, because the order in which the arguments of one
  // call are evaluated is not fixed.
  std::string filtro = f.ConstruirFiltrosConsulta();
  // The sort goes by column position: 1, then 2 when Ordenar is 0, else 3. Moving columns in the
  // SELECT would silently change the order of the report.
  FCdsPrincipal = ExecutarSQL(conexao_,
                              TnRuvSqlRelateConsignado::GetSQLRelacaoDescontos() + filtro + " ORDER BY 1," +
                                  (f.Ordenar() == 0 ? "2" : "3"),
                              f.ParametrosConsulta());
  // The same filter object is switched to another origin for each query, so the origin, the filter
  // text and the parameters must be taken in this sequence.
  filtro = f.OrigemFiltrosConsulta(TEnumFiltrosConsulta::fcConsultaDescontoParcelas).ConstruirFiltrosConsulta();
  FCdsParcelas = ExecutarSQL(conexao_, TnRuvSqlRelateConsignado::GetSqlValeParcelas() + filtro + " ORDER BY 8,9,12",
                             f.ParametrosConsulta());
  filtro = f.OrigemFiltrosConsulta(TEnumFiltrosConsulta::fcConsultaRetornoS5003).ConstruirFiltrosConsulta();
  // Here the filter goes into the function that builds the statement and is not appended to its
  // end.
  FCdsRetornoS5003 = ExecutarSQL(conexao_, TnRuvSqlRelateConsignado::GetSqlValeParcelasRetornoS5003(filtro),
                                 f.ParametrosConsulta());
  return *this;
}

TnRuvORelacaoDescontosConsignados& TnRuvORelacaoDescontosConsignados::CarregarDadosRelatorioPrincipal(
    TnClientDataSet& ACDS) {
  // Emptying first means that a repeated call replaces the rows and does not add to them.
  ACDS.EmptyDataSet();
  TnClientDataSet& w = *FCdsPrincipal;
  for (w.First(); !w.Eof(); w.Next())
    AcrescentarLinhaRelatorio(ACDS, [&] {
      for (const char* campo : {"CODIGOEMPRESA", "NOMEESTAB", "INSCRFEDERAL", "CODIGOFUNCCONTR", "NOMEFUNC", "CPFFUNC",
                                "MATRICULAESOCIAL", "CATEGESOCIAL", "CODIGOESTAB", "CLASSIFORGAN"})
        Copiar(ACDS, campo, w.FieldByName(campo));
      // The description is not among the copied fields; it is worked out from the category code.
      ACDS.FieldByName("CATEGESOCIALDESCRICAO").DefinirValor(TnValor(CategoriaDescricao(w.FieldByName("CATEGESOCIAL"))));
    });
  return *this;
}

// Works in four passes: index the S-5003 lines, count the loans, write the instalments with their
// matching lines, then add the lines left over.
TnRuvORelacaoDescontosConsignados& TnRuvORelacaoDescontosConsignados::CarregarDadosValesParcelas(
    TnClientDataSet& ACDS) {
  ACDS.EmptyDataSet();
  TnClientDataSet& p = *FCdsParcelas;
  TnClientDataSet& r = *FCdsRetornoS5003;

  // The S-5003 lines by contract number and institution; printed in memory.
  struct TnLinhaRetorno {
    std::string nrContrato;
    int instituicao;
    int empresa;
    int contrato;
    TnValor valor;
    // Set once an instalment takes the line. A taken line stays available, so instalments that
    // repeat a loan can all show it.
    bool impresso = false;
  };
  std::vector<TnLinhaRetorno> retorno;
  // Holds positions in retorno and not pointers, since the vector may move its elements while it
  // grows. Several lines can share a number and institution, hence the multimap.
  std::multimap<std::pair<std::string, int>, std::size_t> indice;
  for (r.First(); !r.Eof(); r.Next()) {
    // The number is trimmed here as it is for the instalments, because the two are compared as
    // exact text.
    retorno.push_back({std::string(ApararEspacos(r.FieldByName("NRCONTRATO").ComoString())),
                       InteiroOuZero(r.FieldByName("INSTFINANC")), InteiroOuZero(r.FieldByName("CODIGOEMPRESA")),
                       InteiroOuZero(r.FieldByName("CODIGOFUNCCONTR")), r.FieldByName("VRECONSIGNADO").Valor()});
    indice.emplace(std::make_pair(retorno.back().nrContrato, retorno.back().instituicao), retorno.size() - 1);
  }

  // The loans of each contract, counted before the rows are written.
  std::map<std::string, int> contagem;
  // Used as a set of the company and contract pairs that have instalments; it decides later which
  // unmatched lines are shown.
  std::map<std::pair<int, int>, bool> comParcela;
  for (p.First(); !p.Eof(); p.Next()) {
    const int contrato = InteiroOuZero(p.FieldByName("CODIGOFUNCCONTR"));
    // The count needs a full pass of its own: with two instalments of one loan, the first must
    // already see 2 to be marked as well.
    ++contagem[Chave(std::string(ApararEspacos(p.FieldByName("NRDOC").ComoString())),
                     InstituicaoComoInteiro(p.FieldByName("INSTFINANC").ComoString()), contrato)];
    comParcela[{InteiroOuZero(p.FieldByName("CODIGOEMPRESA")), contrato}] = true;
  }

  for (p.First(); !p.Eof(); p.Next()) {
    const std::string nrDoc(ApararEspacos(p.FieldByName("NRDOC").ComoString()));
    const int instituicao = InstituicaoComoInteiro(p.FieldByName("INSTFINANC").ComoString());
    const int empresa = InteiroOuZero(p.FieldByName("CODIGOEMPRESA"));
    const int contrato = InteiroOuZero(p.FieldByName("CODIGOFUNCCONTR"));
    AcrescentarLinhaRelatorio(ACDS, [&] {
      ACDS.FieldByName("ORDEMESOCIAL").DefinirValor(TnValor(std::int16_t{0}));
      // Loans without a number are not marked, since an empty number does not identify a loan. Two
      // rows with the key "BARS0001|341|1" count 2 and both get 1.
      const bool duplicado = !nrDoc.empty() && contagem[Chave(nrDoc, instituicao, contrato)] > 1;
      ACDS.FieldByName("DUPLICADO").DefinirValor(TnValor(static_cast<std::int16_t>(duplicado ? 1 : 0)));
      for (const char* campo : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAVALE", "NROPARCELA", "VALORPARCELA",
                                "VALORAPAGAR", "DATAHORALCTO"})
        Copiar(ACDS, campo, p.FieldByName(campo));
      ACDS.FieldByName("NRDOC").DefinirValor(TnValor(nrDoc));
      // An unreadable institution leaves the field unset, so -1 does not show in the report.
      if (instituicao >= 0) ACDS.FieldByName("INSTFINANC").DefinirValor(TnValor(instituicao));
      const TnField& pago = p.FieldByName("VALORPAGO");
      // A paid value of zero is treated like a missing one and the column stays unset.
      if (!pago.EhNulo() && pago.ComoDouble() > 0) Copiar(ACDS, "VALORPAGO", pago);
      ACDS.FieldByName("ORIGEMDADO").DefinirValor(TnValor(TextoOrigemDadoParcela(InteiroOuZero(p.FieldByName("ORIGEMDADO")))));
      // The line of this very contract when the person has several.
      auto [de, ate] = indice.equal_range({nrDoc, instituicao});
      TnLinhaRetorno* achada = nullptr;
      for (auto it = de; it != ate; ++it) {
        TnLinhaRetorno& l = retorno[it->second];
        // The first candidate is kept as a fallback in case no line belongs to this company and
        // contract. With lines on contracts 1 and 2, an instalment of contract 2 first holds the
        // line of 1, then replaces it with its own and stops.
        if (!achada) achada = &l;
        if (l.empresa == empresa && l.contrato == contrato) {
          achada = &l;
          break;
        }
      }
      if (achada) {
        ACDS.FieldByName("RET5003NRCONTRATO").DefinirValor(TnValor(achada->nrContrato));
        ACDS.FieldByName("RET5003INSTFINANC").DefinirValor(TnValor(achada->instituicao));
        ACDS.FieldByName("RET5003VRECONSIGNADO").DefinirValor(achada->valor);
        // Keeps the line out of the leftovers, even when it was matched only as the fallback.
        achada->impresso = true;
      }
    });
  }

  // Pointers are fine here because retorno no longer grows.
  std::vector<const TnLinhaRetorno*> sobras;
  for (const TnLinhaRetorno& l : retorno)
    if (!l.impresso && comParcela.count({l.empresa, l.contrato})) sobras.push_back(&l);
  // Groups the leftovers by company and contract; the stable sort keeps the query's order within
  // each contract.
  std::stable_sort(sobras.begin(), sobras.end(), [](const TnLinhaRetorno* a, const TnLinhaRetorno* b) {
    return std::tie(a->empresa, a->contrato) < std::tie(b->empresa, b->contrato);
  });
  // These rows carry only the contract and the S-5003 values. The instalment columns are not set,
  // as no loan was found for the line.
  for (const TnLinhaRetorno* l : sobras)
    AcrescentarLinhaRelatorio(ACDS, [&] {
      ACDS.FieldByName("ORDEMESOCIAL").DefinirValor(TnValor(std::int16_t{1}));
      ACDS.FieldByName("CODIGOEMPRESA").DefinirValor(TnValor(l->empresa));
      ACDS.FieldByName("CODIGOFUNCCONTR").DefinirValor(TnValor(l->contrato));
      ACDS.FieldByName("RET5003NRCONTRATO").DefinirValor(TnValor(l->nrContrato));
      ACDS.FieldByName("RET5003INSTFINANC").DefinirValor(TnValor(l->instituicao));
      ACDS.FieldByName("RET5003VRECONSIGNADO").DefinirValor(l->valor);
    });
  return *this;
}

}  // namespace corvane
