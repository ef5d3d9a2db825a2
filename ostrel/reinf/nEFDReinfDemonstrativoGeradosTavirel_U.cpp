/*
 * Turns the month's transactions of one event into output rows, reading the stored XML of a
 * processed event and freshly generated XML for the others. GerarDados drives it: for each cursor
 * row the hook AntesCarregarEvento runs, the event is loaded into the base's single document, and
 * AdicionarLinhas reads that document into rows. Events with one row and fixed elements are
 * described by a table of paths and columns given in their constructors, while the rest walk the
 * repeated groups and either sum them or write a row for each. Because the document is shared,
 * whatever the hook reads must be kept in a field before the event replaces it.
 */
#include "nEFDReinfDemonstrativoGeradosTavirel_U.h"

#include "nEFDReinfDemonstrativoRepositorio_U.h"

namespace ostrel {

using namespace fw;
using bookkeeping::TnNoXmlRetorno;

// ---------------------------------------------------------------- what the eight share

TnEFDReinfDemonstrativoGeradosTavirel::TnEFDReinfDemonstrativoGeradosTavirel(TnClientDataSet& dataSet,
                                                                             bookkeeping::TnReinfEventos evento,
                                                                             std::string indice)
    : TnEFDReinfDemonstrativoEvento(dataSet), evento_(evento), indice_(std::move(indice)) {}

void TnEFDReinfDemonstrativoGeradosTavirel::PrepararDataSetEventos() {
  DataSetEventos().EmptyDataSet();
  // The index sets the order of the rows whatever order the cursor has:
  // "CNPJPrestador;CodigoTransacao" sorts by CNPJ and then by transaction.
  DataSetEventos().SetIndexFieldNames(indice_);
}

namespace {
// "R-2010" -> "R2010".
std::string EventoSemHifen(bookkeeping::TnReinfEventos evento) {
  std::string r(bookkeeping::CodigoReinfEvento(evento));
  // The second character is removed without a look, so the code must have a single letter before
  // its hyphen.
  r.erase(1, 1);
  return r;
}
}  // namespace

std::string TnEFDReinfDemonstrativoGeradosTavirel::PegarMensagemProgresso() const {
  return "Gerando dados " + EventoSemHifen(evento_) + "...";
}

// The generator is given the code with its hyphen, "R-2010"; the short form is for the progress
// message.
std::string TnEFDReinfDemonstrativoGeradosTavirel::NomeEventoGeracao() const {
  return std::string(bookkeeping::CodigoReinfEvento(evento_));
}

void TnEFDReinfDemonstrativoGeradosTavirel::GerarDados() {
  PercorrerTransacoes(TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoGeradosTavirel(evento_, TipoConAtual()),
                      [this](TnClientDataSet& cursor) {
                        const auto& cur = MapaDoDataSet<TMapCurGeradosTavirel>(cursor);
                        // Counted before loading, so a transaction that ends up without rows still
                        // moves the progress.
                        AvancarProgresso();
                        // Must come before the event is loaded: the R-2030 hook loads the return
                        // into the same document, and the rows would otherwise be read from the
                        // return.
                        AntesCarregarEvento(cur);
                        // False means there is no event to show, and the transaction is passed
                        // over without a row.
                        if (CarregarEventoTransacao(cur)) AdicionarLinhas(cur.CODIGOESOCIALTRANSACAO->ComoInt64());
                      });
}

// A processed event shows what was sent; any other what would be sent now.
bool TnEFDReinfDemonstrativoGeradosTavirel::CarregarEventoTransacao(const TMapCurGeradosTavirel& cur) {
  if (cur.STATUS->ComoInteger() == kStatusDemonstrativoProcessada) {
    // The stored value is decompressed on loading. Nothing is generated here, so later changes in
    // the source data do not alter what a processed event shows.
    CarregarXMLArmazenado(cur.XML->ComoString());
    return true;
  }
  const std::int64_t codigo = cur.CODIGOESOCIALTRANSACAO->ComoInt64();
  // A transaction without an operation is generated as operation 0.
  const int operacao = cur.OPERACAO->EhNulo() ? 0 : cur.OPERACAO->ComoInteger();
  // This decides what a transaction that cannot be generated does: here EnGeracaoXML ends the
  // whole run, while below the empty text drops that one transaction and the run goes on.
  if (!IgnoraSemGeracao()) {
    CarregarXML(GerarXMLTransacao(codigo, NomeEventoGeracao(), operacao));
    return true;
  }
  const std::string xml = GerarXMLTransacaoSeHouver(codigo, NomeEventoGeracao(), operacao);
  if (xml.empty()) return false;
  CarregarXML(xml);
  return true;
}

// ---------------------------------------------------------------- one row per transaction

void TnEFDReinfDemonstrativoLinhaPorTransacao::AdicionarLinhas(std::int64_t codigoTransacao) {
  auto& ds = DataSetEventos();
  // The map binds columns by name, and the Escrever functions skip a null one, so a dataset may
  // carry just some of the columns.
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(ds);
  ds.Append();
  EscreverCampo(m.CodigoTransacao, TnValor(codigoTransacao));
  // linha_.cnpj is a pointer to member, so the event's description picks the column: CNPJPrestador
  // for R-2010, CNPJEstab for R-2050.
  EscreverCampo(m.*linha_.cnpj, TnValor(PegarValorSob(linha_.grupo, linha_.elementoCnpj)));
  EscreverCampo(m.Retificao, TnValor(FlagRetificacao(std::string("Reinf.") + linha_.evento + ".ideEvento.indRetif")));
  // An absent element is written as 0, not left empty. For R-2010, a vlrTotalBaseRet of "1000,00"
  // puts 1000 into BCRetencao.
  for (const TnColunaGerada& c : linha_.valores) EscreverValor(m.*c.campo, PegarNumeroSob(linha_.grupo, c.elemento));
  ds.Post();
}

namespace {
using M = TMapDataSetEvtGerados;
}  // namespace

// The group path must end in a dot, because element names are appended to it as they stand. Each
// path is read once per transaction, so the first idePrestServ of the event supplies the row.
TnEFDReinfDemonstrativoR2010GeradosTavirel::TnEFDReinfDemonstrativoR2010GeradosTavirel(TnClientDataSet& ds)
    : TnEFDReinfDemonstrativoLinhaPorTransacao(
          ds, bookkeeping::TnReinfEventos::R2010, "CNPJPrestador;CodigoTransacao",
          {"evtServTom", "Reinf.evtServTom.infoServTom.ideEstabObra.idePrestServ.", &M::CNPJPrestador, "cnpjPrestador",
           {{&M::BCRetencao, "vlrTotalBaseRet"},
            {&M::VlrContrPrev, "vlrTotalRetPrinc"},
            {&M::VlrContrPrevAdic, "vlrTotalRetAdic"},
            {&M::VlrSuspensoProc, "vlrTotalNRetPrinc"}}}) {}

// The taker's registration number goes into the CNPJPrestador column, so this statement sorts by
// the same index as R-2010. The amounts not withheld have two columns here, principal and
// additional, where R-2010 has one.
TnEFDReinfDemonstrativoR2020GeradosTavirel::TnEFDReinfDemonstrativoR2020GeradosTavirel(TnClientDataSet& ds)
    : TnEFDReinfDemonstrativoLinhaPorTransacao(
          ds, bookkeeping::TnReinfEventos::R2020, "CNPJPrestador;CodigoTransacao",
          {"evtServPrest", "Reinf.evtServPrest.infoServPrest.ideEstabPrest.ideTomador.", &M::CNPJPrestador,
           "nrInscTomador",
           {{&M::BCRetencao, "vlrTotalBaseRet"},
            {&M::VlrContrPrev, "vlrTotalRetPrinc"},
            {&M::VlrContrPrevAdic, "vlrTotalRetAdic"},
            {&M::VlrContrPrevSusp, "vlrTotalNRetPrinc"},
            {&M::VlrContrPrevAdicSusp, "vlrTotalNRetAdic"}}}) {}

// Sorted by establishment. Each of the three contributions has a pair of columns, the amount
// assessed and the amount suspended.
TnEFDReinfDemonstrativoR2050GeradosTavirel::TnEFDReinfDemonstrativoR2050GeradosTavirel(TnClientDataSet& ds)
    : TnEFDReinfDemonstrativoLinhaPorTransacao(
          ds, bookkeeping::TnReinfEventos::R2050, "CNPJEstab;CodigoTransacao",
          {"evtComProd", "Reinf.evtComProd.infoComProd.ideEstab.", &M::CNPJEstab, "nrInscEstab",
           {{&M::ReceitaBruta, "vlrRecBrutaTotal"},
            {&M::VlrContrPrev, "vlrCPApur"},
            {&M::VlrContrGilRat, "vlrRatApur"},
            {&M::VlrContrSenar, "vlrSenarApur"},
            {&M::VlrContrPrevExigSusp, "vlrCPSuspTotal"},
            {&M::VlrContrGilRatExigSusp, "vlrRatSuspTotal"},
            {&M::VlrContrSenarExigSusp, "vlrSenarSuspTotal"}}}) {}

// This event supplies one contribution with its suspended part, so the GilRat and Senar columns
// that R-2050 fills are not written.
TnEFDReinfDemonstrativoR2060GeradosTavirel::TnEFDReinfDemonstrativoR2060GeradosTavirel(TnClientDataSet& ds)
    : TnEFDReinfDemonstrativoLinhaPorTransacao(
          ds, bookkeeping::TnReinfEventos::R2060, "CNPJEstab;CodigoTransacao",
          {"evtCPRB", "Reinf.evtCPRB.infoCPRB.ideEstab.", &M::CNPJEstab, "nrInscEstab",
           {{&M::ReceitaBruta, "vlrRecBrutaTotal"},
            {&M::VlrContrPrev, "vlrCPApurTotal"},
            {&M::VlrContrPrevExigSusp, "vlrCPRBSuspTotal"}}}) {}

// The row is appended once; every purchase of every producer, and every
// suspension inside each purchase, adds to it.
void TnEFDReinfDemonstrativoR2055GeradosTavirel::AdicionarLinhas(std::int64_t codigoTransacao) {
  auto& ds = DataSetEventos();
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(ds);
  ds.Append();
  EscreverCampo(m.CodigoTransacao, TnValor(codigoTransacao));
  EscreverCampo(m.CNPJEstab, TnValor(PegarValor("Reinf.evtAqProd.infoAquisProd.ideEstabAdquir.nrInscAdq")));
  EscreverCampo(m.Retificao, TnValor(FlagRetificacao("Reinf.evtAqProd.ideEvento.indRetif")));
  // Two levels of repetition: the producers are found from the root, and the purchases from their
  // producer's node, so one producer's purchases are not counted again under another.
  for (const TnNoXmlRetorno& produtor : PegarNos("Reinf.evtAqProd.infoAquisProd.ideEstabAdquir.ideProdutor"))
    for (const TnNoXmlRetorno& aquisicao : PegarNosNo(produtor, "detAquis")) {
      // The sums build up in the row still being edited, where an empty column counts as 0:
      // purchases of "100,00" and "50,00" leave 150 in ReceitaBruta. Without any purchase these
      // columns are not written.
      SomarNoCampo(m.ReceitaBruta, PegarNumeroNo(aquisicao, "vlrBruto"));
      SomarNoCampo(m.VlrContrPrev, PegarNumeroNo(aquisicao, "vlrCPDescPR"));
      SomarNoCampo(m.VlrContrGilRat, PegarNumeroNo(aquisicao, "vlrRatDescPR"));
      SomarNoCampo(m.VlrContrSenar, PegarNumeroNo(aquisicao, "vlrSenarDesc"));
      // A purchase without suspensions gives an empty list and adds nothing to the three suspended
      // columns.
      for (const TnNoXmlRetorno& processo : PegarNosNo(aquisicao, "infoProcJud")) {
        SomarNoCampo(m.VlrContrPrevExigSusp, PegarNumeroNo(processo, "vlrCPNRet"));
        SomarNoCampo(m.VlrContrGilRatExigSusp, PegarNumeroNo(processo, "vlrRatNRet"));
        SomarNoCampo(m.VlrContrSenarExigSusp, PegarNumeroNo(processo, "vlrSenarNRet"));
      }
    }
  ds.Post();
}

// ---------------------------------------------------------------- one row per group

std::string TnEFDReinfDemonstrativoR2030GeradosTavirel::PegarReciboProcessado(const TMapCurGeradosTavirel& cur) {
  // A receipt is looked for on processed transactions alone, and the pointer is null when the
  // cursor has no XMLRETORNO column.
  if (cur.STATUS->ComoInteger() != kStatusDemonstrativoProcessada || cur.XMLRETORNO == nullptr) return {};
  const std::string retorno = cur.XMLRETORNO->ComoString();
  // A processed transaction may have no return stored; it then shows an empty receipt, and there
  // is no attempt to load an empty document.
  if (retorno.empty()) return {};
  // This replaces the document in use. It does no harm because CarregarEventoTransacao loads the
  // event afterwards, and the receipt has been copied out by then.
  CarregarXMLArmazenado(retorno);
  return PegarReciboRetorno(TextoDocumento());
}

void TnEFDReinfDemonstrativoR2030GeradosTavirel::AntesCarregarEvento(const TMapCurGeradosTavirel& cur) {
  // Assigned for every transaction, also with an empty text, so the receipt of the previous one
  // cannot carry over to this one's rows.
  recibo_ = PegarReciboProcessado(cur);
}

void TnEFDReinfDemonstrativoAssociacaoGerados::AdicionarLinhas(std::int64_t codigoTransacao) {
  auto& ds = DataSetEventos();
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(ds);
  const std::string raiz = std::string("Reinf.") + grupos_.evento + ".";
  // The flag belongs to the event and not to the group, so it is read once and repeated on each
  // row.
  const std::string flag = FlagRetificacao(raiz + "ideEvento.indRetif");
  // Each matching group makes a row of its own; an event without such groups makes none.
  for (const TnNoXmlRetorno& recurso : PegarNos(raiz + "ideContri.ideEstab." + grupos_.grupo)) {
    ds.Append();
    EscreverCampo(m.CodigoTransacao, TnValor(codigoTransacao));
    // The same number goes to both columns, and a dataset that has just one of them receives that
    // one.
    const TnValor cnpj(PegarValorNo(recurso, grupos_.cnpj));
    EscreverCampo(m.CNPJOrigemRec, cnpj);
    EscreverCampo(m.CNPJAssociacao, cnpj);
    EscreverCampo(m.Retificao, TnValor(flag));
    EscreverValor(m.VlrBruto, PegarNumeroNo(recurso, grupos_.bruto));
    EscreverValor(m.VlrRetencao, PegarNumeroNo(recurso, "vlrTotalRet"));
    EscreverValor(m.VlrRetencaoSusp, PegarNumeroNo(recurso, "vlrTotalNRet"));
    // The receipt kept by the hook, which had to be read before this event took the document's
    // place.
    EscreverCampo(m.NumeroRecibo, TnValor(recibo_));
    ds.Post();
  }
}

// Five running totals and the nature of income per payment group, reset
// before each group; the row is posted once its payments are summed.
void TnEFDReinfDemonstrativoR4010GeradosTavirel::AdicionarLinhas(std::int64_t codigoTransacao) {
  auto& ds = DataSetEventos();
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(ds);
  // The same rule as FlagRetificacao: "2" gives 1, and any other or absent value gives 0, written
  // further down as text.
  const int flag = PegarValor("Reinf.evtRetPF.ideEvento.indRetif") == "2" ? 1 : 0;
  const std::string cpf = PegarValor("Reinf.evtRetPF.ideEstab.ideBenef.cpfBenef");
  for (const TnNoXmlRetorno& grupo : PegarNos("Reinf.evtRetPF.ideEstab.ideBenef.idePgto")) {
    TnDecimal rendBruto, rendTrib, ir, nRetido, depJud;
    // Read inside the group's node, so each payment group keeps its own nature of income.
    const std::string natureza = PegarValorNo(grupo, "natRend");
    // Payments of "3000,00" and "2000,00" in one group come out as a single row with 5000 in
    // VlrRendBruto.
    for (const TnNoXmlRetorno& pagamento : PegarNosNo(grupo, "infoPgto")) {
      rendBruto = rendBruto + PegarNumeroNo(pagamento, "vlrRendBruto");
      rendTrib = rendTrib + PegarNumeroNo(pagamento, "vlrRendTrib");
      ir = ir + PegarNumeroNo(pagamento, "vlrIR");
      // A payment may carry several proceedings, and their amounts go into the same group totals,
      // so the row does not show which payment they came from.
      for (const TnNoXmlRetorno& processo : PegarNosNo(pagamento, "infoProcRet")) {
        nRetido = nRetido + PegarNumeroNo(processo, "vlrNRetido");
        depJud = depJud + PegarNumeroNo(processo, "vlrDepJud");
      }
    }
    // Appended after the sums are complete, so an error while reading a group leaves no unfinished
    // row for it. A group without payments still gets a row, with zeros.
    ds.Append();
    EscreverCampo(m.CodigoTransacao, TnValor(codigoTransacao));
    EscreverCampo(m.IndRetif, TnValor(std::to_string(flag)));
    EscreverCampo(m.CPFBenef, TnValor(cpf));
    EscreverCampo(m.NatRend, TnValor(natureza));
    EscreverValor(m.VlrRendBruto, rendBruto);
    EscreverValor(m.VlrRendTrib, rendTrib);
    EscreverValor(m.VlrIR, ir);
    EscreverValor(m.VlrNRetido, nRetido);
    EscreverValor(m.VlrDepJud, depJud);
    ds.Post();
  }
}

}  // namespace ostrel
