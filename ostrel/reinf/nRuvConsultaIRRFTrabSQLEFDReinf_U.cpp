/*
 * Builds, as text, the queries behind the EFD-Reinf side of the IRRF conference, and creates the
 * empty datasets for its sent and returned values. Company and competence must be set first,
 * because each query writes them in as literals. Every income source gives the same nine columns
 * in the same order, so the branches can be stacked with union all and summed by an outer query.
 * The same branches feed both the amounts and the list of beneficiaries, so a change to one
 * reaches both. The XML query stands apart and starts from the transactions.
 */
#include "nRuvConsultaIRRFTrabSQLEFDReinf_U.h"

#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nTraducaoSQL_U.h"

namespace ostrel {

namespace {

// Where a beneficiary is registered: the table with its code and name columns. The queries rename
// these to common names, so that rows of the three tables can be stacked.
struct TnOrigemEFDReinfIRRF {
  const char* tabela;
  const char* codigo;
  const char* nome;
  bool socio;  // a partner is the company's own: P.CODIGOEMPRESA = the source's company
};

TnOrigemEFDReinfIRRF OrigemEFDReinfIRRF(int origem) {
  switch (origem) {
    case kOrigemSocioIRRF: return {"SOCIO", "CODIGOSOCIO", "NOMESOCIO", true};
    case kOrigemPessoaExteriorIRRF: return {"PESSOAEXTERIOR", "CODIGOPESSOAEXTERIOR", "NOMEPESSOA", false};
    // Any origin other than partner or foreign person falls back to PESSOA.
    default: return {"PESSOA", "CODIGOPESSOA", "NOMEPESSOA", false};
  }
}

// Starts with " and" so that it can be added straight to a join condition. A partner's code is
// matched within its company; for the other two origins the text is empty and the join rests on
// the remaining columns.
std::string CondicaoSocioEFDReinfIRRF(const TnOrigemEFDReinfIRRF& o, std::string_view alias) {
  return o.socio ? " and P.CODIGOEMPRESA = " + std::string(alias) + ".CODIGOEMPRESA" : "";
}

// The DCTF code of the tax I and its variation padded to two.
constexpr const char* kReceitaDCTFEFDReinfIRRF =
    "cast(I.CODIGOIMPOSTODCTF || lpad(cast(I.VARIACAOIMPOSTODCTF as varchar(2)), 2, '0') as varchar(10))";

// Nature 12001 (dividends): up to 2025 the income paid; from 2026 the tax
// when there is an IR base, else the income paid. Any other nature: the tax.
std::string ValorRendimentoEFDReinfIRRF(std::string_view a) {
  const std::string x(a);
  // Year, nature and base stand outside the sums, so a query that uses this must group by
  // COMPETENCIA, CODIGONATUREZARENDIMENTO and BASECALCIRRF. For nature 12001 with 5000 paid, 2025
  // gives 5000; 2026 gives the tax if the base is above 0, and 5000 if it is 0 or null. The braces
  // mark an expression to be translated for the engine, not plain SQL.
  return "case when {EXTRACT(YEAR, " + x + ".COMPETENCIA)} <= 2025 and " + x +
         ".CODIGONATUREZARENDIMENTO = 12001 then sum(" + x + ".VALORRENDPAGO)"
         " when {EXTRACT(YEAR, " + x + ".COMPETENCIA)} >= 2026 and " + x +
         ".CODIGONATUREZARENDIMENTO = 12001 and coalesce(" + x + ".BASECALCIRRF, 0) > 0 then sum(" + x +
         ".VALORIMPOSTO)"
         " when {EXTRACT(YEAR, " + x + ".COMPETENCIA)} >= 2026 and " + x +
         ".CODIGONATUREZARENDIMENTO = 12001 and coalesce(" + x + ".BASECALCIRRF, 0) = 0 then sum(" + x +
         ".VALORRENDPAGO)"
         " else sum(" + x + ".VALORIMPOSTO) end";
}

// One withheld tax: the entry's columns of its code, the debt kinds that
// carry it, and whether it is a combined-code debt, with its base and value.
struct TnRetencaoEFDReinfIRRF {
  const char* imposto;  // LR.CODIGOIMPOSTO<imposto>, LR.VARIACAOIMPOSTO<imposto>
  const char* tipos;    // LD.TIPOIMPOSTORETIDO
  int agregados;        // 0 any code, 1 not a combined code, 2 a combined code
  const char* base;     // nullptr: the payment rule
  const char* valor;
};

// PegarSQLRetencao picks a row by position. Base and value must be null together, since only the
// base is tested before the value is read. A row of kind 2 must have a null base, because its
// filter uses joins that exist only under the payment rule. The last row takes its receita from
// the PIS columns and gathers the four kinds of a combined debt.
constexpr TnRetencaoEFDReinfIRRF kRetencoesEFDReinfIRRF[] = {
    {"IRRF", "20", 0, "sum(LR.BASECALCULOIRRF)", "sum(LR.VALORIRRF)"},
    {"IRPJ", "29", 1, "sum(LR.BASECALCULOIRPJ)", "sum(LR.VALORIRPJ)"},
    {"PIS", "24", 1, nullptr, nullptr},
    {"COFINS", "25", 1, nullptr, nullptr},
    {"CSLL", "26", 1, nullptr, nullptr},
    {"PIS", "24;25;26;29", 2, nullptr, nullptr},
};

// Shared by the select and the group by of the combined debts, which must name the same columns,
// in the order the other branches use.
constexpr const char* kColunasEFDReinfIRRF =
    "TAB.CODIGOEMPRESA, TAB.CODIGOESTAB, TAB.CODIGOPESSOA, TAB.INSCRFEDERAL, TAB.NOMEPESSOA,"
    " TAB.CODIGONATUREZARENDIMENTO, TAB.CODIGORECEITA";

// The returned values have two columns more than the sent ones, receita and calculation base. Rows
// may be added by position, so a change in field order affects whoever fills these datasets.
std::unique_ptr<fw::TnClientDataSet> CriarCdsXMLEFDReinfIRRF(bool retorno) {
  using fw::TnDefTipo;
  using fw::TnTipoCampo;
  auto ds = std::make_unique<fw::TnClientDataSet>();
  ds->AdicionarCampo("CODIGOEMPRESA", TnDefTipo{TnTipoCampo::Integer});
  ds->AdicionarCampo("CODIGOESOCIALTRANSACAO", TnDefTipo{TnTipoCampo::LargeInt});
  ds->AdicionarCampo("INSCRFEDERAL", TnDefTipo{TnTipoCampo::String, 20});
  if (retorno) ds->AdicionarCampo("CODIGORECEITA", TnDefTipo{TnTipoCampo::LargeInt});
  ds->AdicionarCampo("CODIGONATUREZARENDIMENTO", TnDefTipo{TnTipoCampo::Integer});
  if (retorno) ds->AdicionarCampo("VALORBASECALCULOEFDREINF", TnDefTipo{TnTipoCampo::Float});
  ds->AdicionarCampo("VALOREFDREINF", TnDefTipo{TnTipoCampo::Float});
  ds->CreateDataSet();
  // The index follows the key of each shape; the sent one leaves out CODIGORECEITA because it has
  // no such field.
  ds->SetIndexFieldNames(retorno ? "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;INSCRFEDERAL;CODIGORECEITA;"
                                   "CODIGONATUREZARENDIMENTO"
                                 : "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;INSCRFEDERAL;CODIGONATUREZARENDIMENTO");
  return ds;
}

}  // namespace

// Hands the builder out through its interface with shared ownership; it starts without the run's
// company and competence.
std::shared_ptr<iConsultaIRRFTrabSQLEFDReinf> TnRuvConsultaIRRFTrabSQLEFDReinf::New() {
  return std::make_shared<TnRuvConsultaIRRFTrabSQLEFDReinf>();
}

// Returns the builder itself so that the setters can be chained.
iConsultaIRRFTrabSQLEFDReinf& TnRuvConsultaIRRFTrabSQLEFDReinf::SetarCodigoEmpresa(int codigo) {
  FCodigoEmpresa = codigo;
  return *this;
}

iConsultaIRRFTrabSQLEFDReinf& TnRuvConsultaIRRFTrabSQLEFDReinf::SetarCompetencia(const fw::TnData& competencia) {
  // Any day of the month will do: Inicio and Fim widen it, so 15 June 2026 gives 1 to 30 June.
  FCompetencia = competencia;
  return *this;
}

// Integers and dates are written alike on every engine (DATE 'yyyy-mm-dd').
std::string TnRuvConsultaIRRFTrabSQLEFDReinf::Empresa() const {
  return fw::ValorParaSQL(fw::TnValor(FCodigoEmpresa), fw::kTipoConFirebird);
}
std::string TnRuvConsultaIRRFTrabSQLEFDReinf::Inicio() const {
  return fw::ValorParaSQL(fw::TnValor(FCompetencia.InicioDoMes()), fw::kTipoConFirebird);
}
std::string TnRuvConsultaIRRFTrabSQLEFDReinf::Fim() const {
  return fw::ValorParaSQL(fw::TnValor(FCompetencia.FimDoMes()), fw::kTipoConFirebird);
}

// Builds the branch of one withheld tax. The position must be from 0 to 5; it is not checked. The
// result has the nine common columns whichever rule is used, so that it can go into a union.
std::string TnRuvConsultaIRRFTrabSQLEFDReinf::PegarSQLRetencao(int tipo) const {
  const TnRetencaoEFDReinfIRRF& r = kRetencoesEFDReinfIRRF[tipo];
  const std::string imp(r.imposto);
  const bool pagamento = r.base == nullptr;
  // Picks the date that ties a debt to its payment detail: with form 4 or 5 the date of the
  // instalment's payment, otherwise the one kept on the entry. A company without configuration
  // counts as form 1.
  const std::string dataPagamento =
      "case when coalesce(CFG.FORMAAPUPISCOFINSCSLLRETIDO, 1) in (4, 5) then DP.DATAPGTO"
      " else LR.DATAPGTOPISCOFINSCSLL end";
  // For a combined debt the same base is repeated on each tax row, so the sum is divided by the
  // row count: four rows of 1000 give 4000 / 4 = 1000. The detail's amounts are used when a
  // payment detail was found, else the debt's. The test on the count keeps the divisor from being
  // 0.
  const std::string base =
      pagamento ? "(case when LDET.DATAPAGAMENTO is not null then sum(coalesce(LDET.BASECALCULOIMPOSTO, 0))"
                  " else sum(coalesce(LD.BASECALCULOIMPOSTO, 0)) end) / {fn IF(count(*) = 0, 1, count(*))}"
                : std::string(r.base);
  // Unlike the base, the value is not divided: each row holds its own tax, and a combined debt is
  // their total.
  const std::string valor = pagamento ? "case when LDET.DATAPAGAMENTO is not null then sum(LDET.VALORIMPOSTO)"
                                        " else sum(LD.VALORIMPOSTO) end"
                                      : std::string(r.valor);
  // The tax code is looked up through the entry's columns for this tax, whose names end in the
  // table row's suffix. The casts give both amounts one numeric type across all branches.
  std::string s =
      " select LR.CODIGOEMPRESA, LR.CODIGOESTAB, P.CODIGOPESSOA, P.INSCRFEDERAL, P.NOMEPESSOA,"
      " LR.CODIGONATUREZARENDIMENTO, " + std::string(kReceitaDCTFEFDReinfIRRF) + " CODIGORECEITA,"
      " cast(" + base + " as numeric(14, 2)) VALORBASECALCULOTAVIREL,"
      " cast(" + valor + " as numeric(14, 2)) VALORTAVIREL"
      " from LCTOFISENTRETIDO LR"
      " join LCTOFISENT LE on LE.CODIGOEMPRESA = LR.CODIGOEMPRESA and LE.CHAVELCTOFISENT = LR.CHAVELCTOFISENT"
      " join PESSOA P on P.CODIGOPESSOA = LE.CODIGOPESSOA"
      " join LCTOFISENTRETIDODEBITOFED LD on LD.CODIGOEMPRESA = LR.CODIGOEMPRESA"
      " and LD.CHAVELCTOFISENTRETIDO = LR.CHAVELCTOFISENTRETIDO"
      " join DEBITOFEDERAL DF on DF.CODIGOEMPRESA = LD.CODIGOEMPRESA and DF.CODIGOESTAB = LD.CODIGOESTAB"
      " and DF.CHAVEDEBITOFED = LD.CHAVEDEBITOFED"
      " join IMPOSTO I on I.CODIGOIMPOSTO = LR.CODIGOIMPOSTO" + imp + " and I.VARIACAOIMPOSTO = LR.VARIACAOIMPOSTO" +
      imp;
  // These are left joins, so a debt without instalment, payment or detail stays in, with null
  // columns that the case expressions then handle. The invoice is joined only for forms 4 and 5.
  // CFG and LDET exist only in this branch of the code.
  if (pagamento)
    s += " left join CFGEMPRESAFIS CFG on CFG.CODIGOEMPRESA = LR.CODIGOEMPRESA"
         " left join DUPLICATAENT D on coalesce(CFG.FORMAAPUPISCOFINSCSLLRETIDO, 1) in (4, 5)"
         " and D.CODIGOEMPRESA = LR.CODIGOEMPRESA and D.CHAVELCTOFISENT = LR.CHAVELCTOFISENT"
         " left join DUPLICATAENTPARCELA DPAR on DPAR.CODIGOEMPRESA = D.CODIGOEMPRESA"
         " and DPAR.CODIGOPESSOA = D.CODIGOPESSOA and DPAR.CHAVEDUPLICATAENT = D.CHAVEDUPLICATAENT"
         " and DPAR.SITUACAO in (2, 3)"
         " left join DUPLICATAENTPGTO DP on DP.CODIGOEMPRESA = DPAR.CODIGOEMPRESA"
         " and DP.CODIGOPESSOA = DPAR.CODIGOPESSOA and DP.CHAVEDUPLICATAENT = DPAR.CHAVEDUPLICATAENT"
         " and DP.NUMEROPARCELA = DPAR.NUMEROPARCELA"
         " left join LCTOFISENTRETIDODEBITOFEDDET LDET on LDET.CODIGOEMPRESA = LD.CODIGOEMPRESA"
         " and LDET.CODIGOESTAB = LD.CODIGOESTAB and LDET.CHAVELCTOFISENTRETIDO = LD.CHAVELCTOFISENTRETIDO"
         " and LDET.TIPOIMPOSTORETIDO = LD.TIPOIMPOSTORETIDO and LDET.CHAVEDEBITOFED = LD.CHAVEDEBITOFED"
         " and LDET.DATAPAGAMENTO = " + dataPagamento;
  // The month is tested on the debt's DATALCTOCTR, not on the entry. An entry with all five
  // withheld values at 0 is skipped.
  s += " where LR.CODIGOEMPRESA = " + Empresa() + " and DF.DATALCTOCTR between " + Inicio() + " and " + Fim() +
       " and (LR.VALORIRPJ <> 0 or LR.VALORIRRF <> 0 or LR.VALORPIS <> 0 or LR.VALORCOFINS <> 0"
       " or LR.VALORCSLL <> 0)"
       " and " + fw::FilterInterval("LD.TIPOIMPOSTORETIDO", r.tipos, false);
  // Leaves the combined codes to the last row of the table. Kinds 24, 25, 26 and 29 appear there
  // too, so without this a combined debt would be counted twice.
  if (r.agregados == 1) s += " and " + fw::FiltroNotInclusion("DF.CODIGOIMPOSTO", kCodigosAgregadosIRRF, false);
  // Forms 4 and 5 must also have a payment detail dated in the month; with a null date the between
  // fails and the row is dropped. The other forms need no detail.
  if (r.agregados == 2)
    s += " and " + fw::FiltroInclusion("DF.CODIGOIMPOSTO", kCodigosAgregadosIRRF, false) +
         " and (coalesce(CFG.FORMAAPUPISCOFINSCSLLRETIDO, 1) not in (4, 5) or LDET.DATAPAGAMENTO between " +
         Inicio() + " and " + Fim() + ")";
  s += " group by LR.CODIGOEMPRESA, LR.CODIGOESTAB, P.CODIGOPESSOA, P.INSCRFEDERAL, P.NOMEPESSOA,"
       " LR.CODIGONATUREZARENDIMENTO, I.CODIGOIMPOSTODCTF, I.VARIACAOIMPOSTODCTF";
  // The date is read outside the sums, so it has to be grouped; this gives one row per payment
  // date.
  if (pagamento) s += ", LDET.DATAPAGAMENTO";
  // Grouping by entry makes the division count the rows of one entry only. Two entries with bases
  // 1000 and 500, four rows each, give 1000 and 500, and the outer query adds them to 1500;
  // grouped together they would give 6000 / 8 = 750. The outer query also drops the entry's key,
  // which brings the columns back to the common nine.
  if (r.agregados == 2) {
    s += ", LR.CHAVELCTOFISENTRETIDO";
    s = " select " + std::string(kColunasEFDReinfIRRF) +
        ", sum(TAB.VALORBASECALCULOTAVIREL) VALORBASECALCULOTAVIREL, sum(TAB.VALORTAVIREL) VALORTAVIREL from (" + s +
        ") TAB group by " + kColunasEFDReinfIRRF;
  }
  return s;
}

std::string TnRuvConsultaIRRFTrabSQLEFDReinf::PegarSQLRetencoesFiscais() const {
  std::string s;
  // The bound must match the number of rows in kRetencoesEFDReinfIRRF. A plain union would merge
  // equal rows of two branches and lose one of the amounts, hence union all.
  for (int i = 0; i < 6; ++i) s += (i ? " union all" : "") + PegarSQLRetencao(i);
  return s;
}

// Other income paid to a person or to a partner; the join on the origin's own code column picks
// the rows that belong to it.
std::string TnRuvConsultaIRRFTrabSQLEFDReinf::PegarSQLOutrosRendimentos(int origem) const {
  const TnOrigemEFDReinfIRRF o = OrigemEFDReinfIRRF(origem);
  const std::string cod(o.codigo);
  // The left join keeps income that has no registered tax, such as dividends without withholding.
  // Grouping by competence and base, which ValorRendimentoEFDReinfIRRF needs, may give several
  // rows per person and receita; the outer queries sum them.
  return " select O.CODIGOEMPRESA, O.CODIGOESTAB, P." + cod + " CODIGOPESSOA, P.INSCRFEDERAL, P." + o.nome +
         " NOMEPESSOA, O.CODIGONATUREZARENDIMENTO, " + kReceitaDCTFEFDReinfIRRF + " CODIGORECEITA,"
         " cast(sum(coalesce(O.BASECALCIRRF, 0)) as numeric(14, 2)) VALORBASECALCULOTAVIREL,"
         " cast(" + ValorRendimentoEFDReinfIRRF("O") + " as numeric(14, 2)) VALORTAVIREL"
         " from OUTRORENDIMENTOPAGO O"
         " join " + o.tabela + " P on P." + cod + " = O." + cod + CondicaoSocioEFDReinfIRRF(o, "O") +
         " left join IMPOSTO I on I.CODIGOIMPOSTO = O.CODIGOIMPOSTO and I.VARIACAOIMPOSTO = O.VARIACAOIMPOSTO"
         " where O.CODIGOEMPRESA = " + Empresa() + " and O.COMPETENCIA between " + Inicio() + " and " + Fim() +
         " group by O.CODIGOEMPRESA, O.CODIGOESTAB, O.COMPETENCIA, O.BASECALCIRRF, P." + cod +
         ", P.INSCRFEDERAL, P." + o.nome + ", O.CODIGONATUREZARENDIMENTO, I.CODIGOIMPOSTODCTF, I.VARIACAOIMPOSTODCTF";
}

std::string TnRuvConsultaIRRFTrabSQLEFDReinf::PegarSQLRendimentosExterior() const {
  // Same rule as the other income, but from its own table. The foreign person's code is renamed to
  // CODIGOPESSOA to fit the union.
  return " select R.CODIGOEMPRESA, R.CODIGOESTAB, P.CODIGOPESSOAEXTERIOR CODIGOPESSOA, P.INSCRFEDERAL,"
         " P.NOMEPESSOA NOMEPESSOA, R.CODIGONATUREZARENDIMENTO, " + std::string(kReceitaDCTFEFDReinfIRRF) +
         " CODIGORECEITA,"
         " cast(sum(coalesce(R.BASECALCIRRF, 0)) as numeric(14, 2)) VALORBASECALCULOTAVIREL,"
         " cast(" + ValorRendimentoEFDReinfIRRF("R") + " as numeric(14, 2)) VALORTAVIREL"
         " from RENDIMENTOPAGORESIDEXT R"
         " join PESSOAEXTERIOR P on P.CODIGOPESSOAEXTERIOR = R.CODIGOPESSOAEXTERIOR"
         " left join IMPOSTO I on I.CODIGOIMPOSTO = R.CODIGOIMPOSTO and I.VARIACAOIMPOSTO = R.VARIACAOIMPOSTO"
         " where R.CODIGOEMPRESA = " + Empresa() + " and R.COMPETENCIA between " + Inicio() + " and " + Fim() +
         " group by R.CODIGOEMPRESA, R.CODIGOESTAB, R.COMPETENCIA, R.BASECALCIRRF, P.CODIGOPESSOAEXTERIOR,"
         " P.INSCRFEDERAL, P.NOMEPESSOA, R.CODIGONATUREZARENDIMENTO, I.CODIGOIMPOSTODCTF, I.VARIACAOIMPOSTODCTF";
}

std::string TnRuvConsultaIRRFTrabSQLEFDReinf::PegarSQLDadosEFDReinfTavirel() const {
  constexpr const char* kColunas =
      "TAB.CODIGOEMPRESA, TAB.CODIGOPESSOA, TAB.INSCRFEDERAL, TAB.NOMEPESSOA, TAB.CODIGORECEITA,"
      " TAB.CODIGONATUREZARENDIMENTO";
  // Leaves out the establishment, so the amounts of all of a company's establishments add up to
  // one row per person, receita and nature. These two totals are the system's side of the
  // comparison.
  return std::string(" select ") + kColunas +
         ", sum(TAB.VALORBASECALCULOTAVIREL) VALORBASECALCULOTAVIREL, sum(TAB.VALORTAVIREL) VALORTAVIREL from (" +
         PegarSQLRetencoesFiscais() + " union all" + PegarSQLOutrosRendimentos(kOrigemPessoaIRRF) + " union all" +
         PegarSQLOutrosRendimentos(kOrigemSocioIRRF) + " union all" + PegarSQLRendimentosExterior() +
         " ) TAB group by " + kColunas;
}

// Lists the beneficiaries of one origin, without amounts, from the sources that can hold them.
std::string TnRuvConsultaIRRFTrabSQLEFDReinf::PegarSQLPessoasOrigem(int origem) const {
  const TnOrigemEFDReinfIRRF o = OrigemEFDReinfIRRF(origem);
  // Only PESSOA has fiscal withholdings as well as other income; partners have other income alone,
  // and foreign persons their own table.
  const std::string fonte = origem == kOrigemPessoaIRRF
                                ? PegarSQLRetencoesFiscais() + " union all" + PegarSQLOutrosRendimentos(origem)
                            : origem == kOrigemSocioIRRF ? PegarSQLOutrosRendimentos(origem)
                                                         : PegarSQLRendimentosExterior();
  // The join needs both code and inscription, so a person with a null INSCRFEDERAL does not
  // appear. The company's inscription is taken from establishment 1. ESCRITURACAO 2 marks the rows
  // as EFD-Reinf, and the casts give the text columns the same width for each origin.
  return " select cast(2 as integer) ESCRITURACAO, EMP.CODIGOEMPRESA, EMP.NOMEEMPRESA, E.INSCRFEDERAL,"
         " cast(TAB.CODIGORECEITA as varchar(10)) CODIGORECEITA, P." + std::string(o.codigo) + " CODIGO,"
         " cast(P." + o.nome + " as varchar(70)) NOME, cast(P.INSCRFEDERAL as varchar(18)) CPF,"
         " cast(2 as integer) TIPOPESSOA, cast('' as varchar(30)) STATUS,"
         " cast(P.INSCRFEDERAL as varchar(30)) CODIGOCPF, TAB.CODIGONATUREZARENDIMENTO"
         " from (" + fonte + ") TAB"
         " join EMPRESA EMP on EMP.CODIGOEMPRESA = TAB.CODIGOEMPRESA"
         " join ESTAB E on E.CODIGOEMPRESA = EMP.CODIGOEMPRESA and E.CODIGOESTAB = 1"
         " join " + o.tabela + " P on P.INSCRFEDERAL = TAB.INSCRFEDERAL and P." + o.codigo + " = TAB.CODIGOPESSOA" +
         CondicaoSocioEFDReinfIRRF(o, "TAB") + " where EMP.CODIGOEMPRESA = " + Empresa();
}

std::string TnRuvConsultaIRRFTrabSQLEFDReinf::PegarSQLReceitaPessoaEFDReinf() const {
  constexpr const char* kColunas =
      "TAB.ESCRITURACAO, TAB.CODIGOEMPRESA, TAB.NOMEEMPRESA, TAB.INSCRFEDERAL, TAB.CODIGORECEITA, TAB.CODIGO,"
      " TAB.NOME, TAB.CPF, TAB.TIPOPESSOA, TAB.STATUS, TAB.CODIGOCPF, TAB.CODIGONATUREZARENDIMENTO";
  // With no sums, the group by serves to remove duplicates: a person paid through two
  // establishments comes out of the inner query twice and is listed once for each receita and
  // nature.
  return std::string(" select ") + kColunas + " from (" + PegarSQLPessoasOrigem(kOrigemPessoaIRRF) + " union all" +
         PegarSQLPessoasOrigem(kOrigemSocioIRRF) + " union all" + PegarSQLPessoasOrigem(kOrigemPessoaExteriorIRRF) +
         " ) TAB group by " + kColunas;
}

std::string TnRuvConsultaIRRFTrabSQLEFDReinf::PegarSQLXMLEvento(std::string_view evento, int origem) const {
  const TnOrigemEFDReinfIRRF o = OrigemEFDReinfIRRF(origem);
  const bookkeeping::TnEventoCatalogo* e = bookkeeping::PegarEventoCatalogo(evento);
  // An event that is not in the catalogue, or has no data table there, is read from ESOCIALDADOS.
  const std::string tabela = e && !e->tabelaDados.empty() ? std::string(e->tabelaDados) : "ESOCIALDADOS";
  // Keeps transactions of status 8 that no other transaction of status 8 rectifies. If 15
  // rectifies 10 and both have status 8, only 15 remains; while 15 has another status, 10 remains.
  // The status test on TRET belongs in the join: in the where clause it would remove the
  // transactions that have no rectification.
  return " select T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, P.INSCRFEDERAL"
         " from ESOCIALTRANSACAO T"
         " join " + tabela + " ESD on ESD.CODIGOEMPRESA = T.CODIGOEMPRESA"
         " and ESD.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"
         " join " + o.tabela + " P on P.INSCRFEDERAL = ESD.INSCRFEDERAL" + CondicaoSocioEFDReinfIRRF(o, "ESD") +
         " left join ESOCIALTRANSACAO TRET on TRET.CODIGOEMPRESA = T.CODIGOEMPRESA"
         " and TRET.CODIGOESOCIALTRANSACAORETIF = T.CODIGOESOCIALTRANSACAO and TRET.STATUS = 8"
         " where T.CODIGOEMPRESA = " + Empresa() + " and ESD.COMPETENCIA between " + Inicio() + " and " + Fim() +
         " and T.ESCRITURACAO = 2 and T.EVENTO = " + fw::ValorParaSQL(fw::TnValor(evento), fw::kTipoConFirebird) +
         " and T.STATUS = 8 and TRET.CODIGOESOCIALTRANSACAO is null";
}

// The transactions' keys gathered first and their XML joined after: a memo
// column cannot be grouped on every engine.
std::string TnRuvConsultaIRRFTrabSQLEFDReinf::PegarSQLXMLEFDReinf() const {
  // Six branches, two events by three origins. An inscription registered both as person and as
  // partner brings the same transaction more than once.
  std::string eventos;
  for (const char* evento : {"R-4020", "R-4010"})
    for (int origem : {kOrigemPessoaIRRF, kOrigemSocioIRRF, kOrigemPessoaExteriorIRRF})
      eventos += (eventos.empty() ? "" : " union all") + PegarSQLXMLEvento(evento, origem);
  // Grouping by company, transaction and inscription reduces those repeats to one row before the
  // XML is attached. The last join is an inner one, so a transaction without a row in ESOCIALXML
  // is left out.
  return " select TAB.CODIGOEMPRESA, TAB.CODIGOESOCIALTRANSACAO, X.XML, X.XMLRETORNO, TAB.INSCRFEDERAL from ("
         " select K.CODIGOEMPRESA, K.CODIGOESOCIALTRANSACAO, K.INSCRFEDERAL from (" + eventos +
         " ) K group by K.CODIGOEMPRESA, K.CODIGOESOCIALTRANSACAO, K.INSCRFEDERAL) TAB"
         " join ESOCIALXML X on X.CODIGOEMPRESA = TAB.CODIGOEMPRESA"
         " and X.CODIGOESOCIALTRANSACAO = TAB.CODIGOESOCIALTRANSACAO";
}

std::unique_ptr<fw::TnClientDataSet> TnRuvConsultaIRRFTrabSQLEFDReinf::CriarCdsXMLRetorno() const {
  return CriarCdsXMLEFDReinfIRRF(true);
}

std::unique_ptr<fw::TnClientDataSet> TnRuvConsultaIRRFTrabSQLEFDReinf::CriarCdsXMLEnvio() const {
  return CriarCdsXMLEFDReinfIRRF(false);
}

}  // namespace ostrel
