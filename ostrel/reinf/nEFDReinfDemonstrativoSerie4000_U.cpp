/*
 * Fills the output datasets of the series 4000 statements from event XML. The three
 * generated-values events share one routine, AdicionarLinhas, which walks the loaded XML by the
 * layout each constructor hands to the base class, so they differ in data and not in code. The
 * consolidated R-9015 takes another path: it queries the month's closing, loads its stored return
 * and writes a row for each total node. In both paths the XML of the transaction must be loaded
 * before its nodes and values are read, and every amount passes through the same conversion.
 */
#include "nEFDReinfDemonstrativoSerie4000_U.h"

#include "nEFDReinfDemonstrativoRepositorio_U.h"
#include "nRuvConsultaIRRFTrabXML_U.h"

namespace ostrel {

using namespace fw;
using bookkeeping::TnNoXmlRetorno;

namespace {
using MR = TMapDataSetEvtRetencoes;

// An amount below a node: the comma of the layouts or a point, any locale.
TnDecimal ValorSerie4000(const std::string& texto) { return ValorXMLConsultaIRRF(texto); }
}  // namespace

// ---------------------------------------------------------------- generated values

void TnEFDReinfDemonstrativoRetencaoGerados::AdicionarLinhas(std::int64_t codigoTransacao) {
  // What belongs to the whole event (rectification flag, identification) is read once here and
  // repeated on every row; the rest is read per group node.
  auto& ds = DataSetEventos();
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(ds);
  const std::string raiz = std::string("Reinf.") + leiaute_.evento + ".";
  const std::string flag = FlagRetificacao(raiz + "ideEvento.indRetif");
  // R-4040 has no identification and passes nullptr, which must not be appended to a std::string.
  const std::string identificacao =
      leiaute_.identificacao ? PegarValor(raiz + leiaute_.identificacao) : std::string();
  for (const TnNoXmlRetorno& grupo : PegarNos(raiz + leiaute_.grupos)) {
    // The sums in the order of the layout's columns, reset for every group.
    std::vector<TnDecimal> somas;
    // One flat vector holds a slot for every column of every sum: for R-4020 that is 1 + 10 + 8 =
    // 19, with the three sums starting at 0, 1 and 11.
    for (const TnSomaRetencao& s : leiaute_.somas) somas.resize(somas.size() + s.valores.size());
    for (const TnNoXmlRetorno& pagamento : PegarNosNo(grupo, leiaute_.pagamento)) {
      std::size_t inicio = 0;
      for (const TnSomaRetencao& s : leiaute_.somas) {
        // An empty group name means the amounts sit on the payment itself, so the payment is
        // wrapped as a single node and the loop below serves both cases. A group that repeats adds
        // every occurrence: two infoProcRet with vlrNIR 1,00 and 2,00 give 3,00.
        const std::vector<TnNoXmlRetorno> nos =
            *s.grupo ? PegarNosNo(pagamento, s.grupo) : std::vector<TnNoXmlRetorno>{pagamento};
        for (const TnNoXmlRetorno& no : nos)
          for (std::size_t k = 0; k < s.valores.size(); ++k)
            somas[inicio + k] = somas[inicio + k] + ValorSerie4000(PegarValorNo(no, s.valores[k].elemento));
        // Advances even when the group had no nodes; otherwise the next sum would be added into
        // the wrong columns.
        inicio += s.valores.size();
      }
    }
    // The row is appended whether or not the group has payments; without them its sums stay as
    // they were initialised.
    ds.Append();
    EscreverCampo(m.CodigoTransacao, TnValor(codigoTransacao));
    // The member pointer is null for R-4040, and applying a null one would be undefined behaviour.
    if (leiaute_.campoIdentificacao) EscreverCampo(m.*leiaute_.campoIdentificacao, TnValor(identificacao));
    EscreverCampo(m.IndRetif, TnValor(flag));
    EscreverCampo(m.NatRend, TnValor(PegarValorNo(grupo, "natRend")));
    // Walks the layout in the same nesting as the summing loop, so i meets the slots in the order
    // they were filled: for R-4020, 0 is VlrBruto, 1 is VlrBaseIR and 11 is VlrNIR.
    std::size_t i = 0;
    for (const TnSomaRetencao& s : leiaute_.somas)
      for (const TnColunaRetencao& c : s.valores) EscreverValor(m.*c.campo, somas[i++]);
    ds.Post();
  }
}

// The braces fill TnLeiauteRetencao by position, so their order must follow the struct. The order
// of columns inside a sum is free, because one table drives both the reading and the writing. The
// index shows rows by beneficiary, then transaction.
TnEFDReinfDemonstrativoR4020GeradosTavirel::TnEFDReinfDemonstrativoR4020GeradosTavirel(TnClientDataSet& ds)
    : TnEFDReinfDemonstrativoRetencaoGerados(
          ds, bookkeeping::TnReinfEventos::R4020, "CnpjBenef;CodigoTransacao",
          {"evtRetPJ",
           "ideEstab.ideBenef.cnpjBenef",
           &MR::CnpjBenef,
           "ideEstab.ideBenef.idePgto",
           "infoPgto",
           {{"", {{&MR::VlrBruto, "vlrBruto"}}},
            {"retencoes",
             {{&MR::VlrBaseIR, "vlrBaseIR"},
              {&MR::VlrIR, "vlrIR"},
              {&MR::VlrBaseAgreg, "vlrBaseAgreg"},
              {&MR::VlrAgreg, "vlrAgreg"},
              {&MR::VlrBaseCSLL, "vlrBaseCSLL"},
              {&MR::VlrCSLL, "vlrCSLL"},
              {&MR::VlrBaseCofins, "vlrBaseCofins"},
              {&MR::VlrCofins, "vlrCofins"},
              {&MR::VlrBasePP, "vlrBasePP"},
              {&MR::VlrPP, "vlrPP"}}},
            {"infoProcRet",
             {{&MR::VlrNIR, "vlrNIR"},
              {&MR::VlrDepIR, "vlrDepIR"},
              {&MR::VlrNCSLL, "vlrNCSLL"},
              {&MR::VlrDepCSLL, "vlrDepCSLL"},
              {&MR::VlrNCofins, "vlrNCofins"},
              {&MR::VlrDepCofins, "vlrDepCofins"},
              {&MR::VlrNPP, "vlrNPP"},
              {&MR::VlrDepPP, "vlrDepPP"}}}}}) {}

// No identification: both the path and its column are null, and the rows are ordered by nature of
// income instead.
TnEFDReinfDemonstrativoR4040GeradosTavirel::TnEFDReinfDemonstrativoR4040GeradosTavirel(TnClientDataSet& ds)
    : TnEFDReinfDemonstrativoRetencaoGerados(
          ds, bookkeeping::TnReinfEventos::R4040, "NatRend;CodigoTransacao",
          {"evtBenefNId",
           nullptr,
           nullptr,
           "ideEstab.ideNat",
           "infoPgto",
           {{"", {{&MR::VlrLiq, "vlrLiq"}, {&MR::VlrBaseIR, "vlrBaseIR"}, {&MR::VlrIR, "vlrIR"}}},
            {"infoProcRet", {{&MR::VlrNIR, "vlrNIR"}, {&MR::VlrDepIR, "vlrDepIR"}}}}}) {}

// Base and tax sit directly on infoRec here, so they share the first sum with the gross amount and
// there is no "retencoes" group as in R-4020.
TnEFDReinfDemonstrativoR4080GeradosTavirel::TnEFDReinfDemonstrativoR4080GeradosTavirel(TnClientDataSet& ds)
    : TnEFDReinfDemonstrativoRetencaoGerados(
          ds, bookkeeping::TnReinfEventos::R4080, "CnpjFont;CodigoTransacao",
          {"evtRetRec",
           "ideEstab.ideFont.cnpjFont",
           &MR::CnpjFont,
           "ideEstab.ideFont.ideRend",
           "infoRec",
           {{"", {{&MR::VlrBruto, "vlrBruto"}, {&MR::VlrBaseIR, "vlrBaseIR"}, {&MR::VlrIR, "vlrIR"}}},
            {"infoProcRet", {{&MR::VlrNIR, "vlrNIR"}, {&MR::VlrDepIR, "vlrDepIR"}}}}}) {}

// ---------------------------------------------------------------- consolidated R-9015

namespace {
// The computation periods of infoTotalCR in the order they are read.
struct TnPeriodoR9015 {
  const char* no;       // "totApurDia"
  const char* receita;  // "CRDia": vlrCRDiaDCTF, vlrCRDiaSuspDCTF beside it
  const char* nome;
};
// This order only decides the order of appending; the dataset's index decides what is shown. The
// names are written to TipoApuracao and are therefore also the first sort key.
constexpr TnPeriodoR9015 kPeriodosR9015[] = {{"totApurDia", "CRDia", "Diário"},
                                             {"totApurSem", "CRSem", "Semanal"},
                                             {"totApurDec", "CRDec", "Decendial"},
                                             {"totApurQui", "CRQui", "Quinzenal"},
                                             {"totApurMen", "CRMen", "Mensal"}};
}  // namespace

void TnEFDReinfDemonstrativoR9015Consolidado::PrepararDataSetEventos() {
  DataSetEventos().EmptyDataSet();
  DataSetEventos().SetIndexFieldNames("TipoApuracao;CodigoReceita");
}

void TnEFDReinfDemonstrativoR9015Consolidado::GerarDados() {
  // The statement yields at most one closing, so the callback runs once or not at all; without a
  // processed closing the dataset stays as emptied.
  PercorrerTransacoes(
      TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoConsolidado(
          bookkeeping::TnReinfEventosReaberturaFechamento::R4099, TipoConAtual()),
      [this](TnClientDataSet& cursor) {
        const auto& cur = MapaDoDataSet<TMapCurConsolidado>(cursor);
        AvancarProgresso();
        // A null column is turned into an empty string, so null and empty returns take the same
        // path through the loader.
        CarregarXMLArmazenado(cur.XMLRETORNO->EhNulo() ? std::string() : cur.XMLRETORNO->ComoString());
        auto& ds = DataSetEventos();
        const auto& m = MapaDoDataSet<TMapDataSetEvt>(ds);
        const std::string recibo = PegarValor("Reinf.evtRetCons.infoRecEv.nrRecArqBase");
        // A period without nodes adds no row, so a return with only monthly totals gives only
        // "Mensal" rows.
        for (const TnPeriodoR9015& p : kPeriodosR9015)
          for (const TnNoXmlRetorno& no : PegarNos(std::string("Reinf.evtRetCons.infoTotalCR.") + p.no)) {
            // For the monthly period this gives "vlrCRMen", hence the elements vlrCRMenDCTF and
            // vlrCRMenSuspDCTF beside the code in CRMen.
            const std::string vlr = std::string("vlr") + p.receita;
            ds.Append();
            EscreverCampo(m.CodigoReceita, TnValor(PegarValorNo(no, p.receita)));
            EscreverCampo(m.TipoApuracao, TnValor(std::string(p.nome)));
            EscreverValor(m.VlrDCTF, ValorSerie4000(PegarValorNo(no, vlr + "DCTF")));
            EscreverValor(m.VlrSuspDCTF, ValorSerie4000(PegarValorNo(no, vlr + "SuspDCTF")));
            EscreverCampo(m.NrRecArqBase, TnValor(recibo));
            ds.Post();
          }
      });
}

}  // namespace ostrel
