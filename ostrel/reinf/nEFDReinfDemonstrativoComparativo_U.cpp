/*
 * Builds, for one event at a time, rows that set what the stored event XML declares beside what
 * its return answers. GerarDados walks the transactions and hands each to ProcessarTransacao,
 * which by default writes the system rows, then the return rows, then compares the sums of the two
 * sides. The base class owns loading, filtering, summing and flagging; the derived classes supply
 * the XML paths, the columns and the amounts that count. Steps communicate through the current
 * transaction code, the loaded XML and the dataset's current row, so a document must be loaded
 * before its rows are written, and rows posted before they are summed.
 */
#include "nEFDReinfDemonstrativoComparativo_U.h"

#include <algorithm>

#include "nEFDReinfDemonstrativoRepositorio_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace ostrel {

using namespace fw;
using bookkeeping::TnNoXmlRetorno;

// ---------------------------------------------------------------- what the six share

TnEFDReinfDemonstrativoComparativo::TnEFDReinfDemonstrativoComparativo(TnClientDataSet& dataSet,
                                                                       bookkeeping::TnReinfEventos evento,
                                                                       std::string indice)
    : TnEFDReinfDemonstrativoEvento(dataSet), evento_(evento), indice_(std::move(indice)) {}

void TnEFDReinfDemonstrativoComparativo::PrepararDataSetEventos() {
  // Rows of an earlier run are dropped before the index is set. The index also decides which row
  // of a side comes first, which R-2010 relies on when it takes the base from the first row.
  DataSetEventos().EmptyDataSet();
  DataSetEventos().SetIndexFieldNames(indice_);
}

std::string TnEFDReinfDemonstrativoComparativo::PegarMensagemProgresso() const {
  std::string evento(bookkeeping::CodigoReinfEvento(evento_));
  // Drops the second character, so a code such as R-2010 is shown as R2010. An empty code would
  // make erase throw std::out_of_range.
  evento.erase(1, 1);
  return "Gerando dados " + evento + " Comparativo...";
}

const TMapComparativoComum& TnEFDReinfDemonstrativoComparativo::Comum() const {
  return MapaDoDataSet<TMapComparativoComum>(DataSetEventos());
}

void TnEFDReinfDemonstrativoComparativo::GerarDados() {
  PercorrerTransacoes(TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoComparativo(evento_, TipoConAtual()),
                      [this](TnClientDataSet& cursor) {
                        const auto& cur = MapaDoDataSet<TMapCurComparativo>(cursor);
                        // Must be set before the transaction is processed: IniciarLinha stamps it
                        // on new rows and Conjunto filters by it, so a stale value would mix two
                        // transactions.
                        transacao_ = cur.CODIGOESOCIALTRANSACAO->ComoInt64();
                        ProcessarTransacao(cur);
                      });
}

// The comparison sums rows back out of the dataset, so both sides have to be posted by the time it
// runs. R-2040 and R-2055 replace this sequence with their own.
void TnEFDReinfDemonstrativoComparativo::ProcessarTransacao(const TMapCurComparativo& cur) {
  AdicionarLinhaSistema(cur);
  AdicionarLinhasRetorno(cur);
  CompararAmbientes();
}

// Always the stored XML: what was sent is what the return answers.
void TnEFDReinfDemonstrativoComparativo::AdicionarLinhaSistema(const TMapCurComparativo& cur) {
  AvancarProgresso();
  CarregarXMLArmazenado(cur.XML->ComoString());
  EscreverLinhasSistema();
}

void TnEFDReinfDemonstrativoComparativo::AdicionarLinhasRetorno(const TMapCurComparativo& cur) {
  // A null and an empty return are treated alike: no rows are written for the return side. In the
  // default sequence the comparison still runs, so a system row with a total other than zero is
  // then flagged.
  const std::string retorno = cur.XMLRETORNO->EhNulo() ? std::string() : cur.XMLRETORNO->ComoString();
  if (retorno.empty()) return;
  AvancarProgresso();
  CarregarXMLArmazenado(retorno);
  // The path prefix and the receipt are both taken from the text of the return just loaded, so
  // this has to follow the load.
  const std::string texto = TextoDocumento();
  EscreverLinhasRetorno(PegarCaminhoEstabRetorno(texto), PegarReciboRetorno(texto));
}

// Leaves the appended row open. The caller fills in its own columns and must call Post.
void TnEFDReinfDemonstrativoComparativo::IniciarLinha(int ambiente, const std::string& codigoReceita,
                                                      const std::string& recibo) {
  DataSetEventos().Append();
  const TMapComparativoComum& c = Comum();
  EscreverCampo(c.CodigoTransacao, TnValor(transacao_));
  EscreverCampo(c.TemDiferenca, TnValor(false));
  EscreverCampo(c.Ambiente, TnValor(static_cast<std::int16_t>(ambiente)));
  // A system row has no revenue code, so the column shows the transaction instead: transaction 57
  // gives "57". A return row shows its revenue code in hyphenated form.
  EscreverCampo(c.CodReceitaTran,
                TnValor(ambiente == kAmbienteTavirel ? std::to_string(transacao_) : CodigoReceitaComHifen(codigoReceita)));
  EscreverCampo(c.NumeroRecibo, TnValor(ambiente == kAmbienteTavirel ? std::string() : recibo));
}

// ---------------------------------------------------------------- the comparison

std::vector<TnBookmark> TnEFDReinfDemonstrativoComparativo::Conjunto(int ambiente, const std::string& campoCNPJ,
                                                                     const std::string& cnpj) {
  auto& ds = DataSetEventos();
  const TMapComparativoComum& c = Comum();
  // The transaction is part of the condition because the dataset accumulates rows of all
  // transactions processed so far. For transaction 57 on the return side, the filter asks for code
  // 57 and environment 2.
  std::string filtro = ValorParaFiltro(c.CodigoTransacao->Nome(), TnValor(transacao_)) + " AND " +
                       ValorParaFiltro(c.Ambiente->Nome(), TnValor(ambiente));
  if (!campoCNPJ.empty()) filtro += " AND " + ValorParaFiltro(campoCNPJ, TnValor(cnpj));
  // Bookmarks are collected rather than rows handled in place, so callers can move, edit and post
  // after the filter is gone without disturbing this loop.
  std::vector<TnBookmark> linhas;
  const auto levantar = [&ds] {
    ds.SetFiltered(false);
    ds.SetFilter("");
  };
  // A filter left on after an exception would hide the other rows from whoever uses the dataset
  // next, so it is lifted before the exception is passed on.
  try {
    ds.SetFilter(filtro);
    ds.SetFiltered(true);
    for (ds.First(); !ds.Eof(); ds.Next()) linhas.push_back(ds.GetBookmark());
  } catch (...) {
    levantar();
    throw;
  }
  levantar();
  return linhas;
}

// Moves the dataset's current row, since TotalDaLinha reads whichever row is current, and does not
// restore it. An empty list yields the default TnDecimal.
TnDecimal TnEFDReinfDemonstrativoComparativo::TotalDoConjunto(const std::vector<TnBookmark>& linhas) {
  TnDecimal total;
  for (const TnBookmark& b : linhas) {
    DataSetEventos().GotoBookmark(b);
    total = total + TotalDaLinha();
  }
  return total;
}

// TotalDoConjunto is virtual, so a derived class can change how a side is totalled without
// touching the comparison.
TnDecimal TnEFDReinfDemonstrativoComparativo::SomarAmbiente(int ambiente, const std::string& campoCNPJ,
                                                            const std::string& cnpj) {
  return TotalDoConjunto(Conjunto(ambiente, campoCNPJ, cnpj));
}

void TnEFDReinfDemonstrativoComparativo::MarcarDiferenca(int ambiente, const std::string& campoCNPJ,
                                                         const std::string& cnpj) {
  auto& ds = DataSetEventos();
  // The list is complete before the first Edit, so posting a row cannot alter which rows are
  // visited.
  for (const TnBookmark& b : Conjunto(ambiente, campoCNPJ, cnpj)) {
    ds.GotoBookmark(b);
    ds.Edit();
    EscreverCampo(Comum().TemDiferenca, TnValor(true));
    ds.Post();
  }
}

void TnEFDReinfDemonstrativoComparativo::CompararAmbientes() {
  AvancarProgresso();
  const TnDecimal reinf = SomarAmbiente(kAmbienteReinf);
  const TnDecimal tavirel = SomarAmbiente(kAmbienteTavirel);
  // The match is exact, with no tolerance: 1500.00 against 1500.01 flags every row of the
  // transaction on both sides, not just the row that caused the gap. Two sides without rows are
  // equal.
  if (reinf == tavirel) return;
  MarcarDiferenca(kAmbienteReinf);
  MarcarDiferenca(kAmbienteTavirel);
}

// ---------------------------------------------------------------- R-2010

namespace {
constexpr std::string_view kPrestComparativo = "Reinf.evtServTom.infoServTom.ideEstabObra.idePrestServ.";
}  // namespace

void TnEFDReinfDemonstrativoR2010Comparativo::EscreverLinhasSistema() {
  IniciarLinha(kAmbienteTavirel);
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
  EscreverCampo(m.CNPJPrestador, TnValor(PegarValorSob(kPrestComparativo, "cnpjPrestador")));
  EscreverValor(m.BCRetencao, PegarNumeroSob(kPrestComparativo, "vlrTotalBaseRet"));
  // Principal and additional withholding share one column, because the return gives a single
  // amount per revenue code. For example 110.00 and 20.00 are stored as 130.00.
  EscreverValor(m.VlrContrPrev, PegarNumeroSob(kPrestComparativo, "vlrTotalRetPrinc") + PegarNumeroSob(kPrestComparativo, "vlrTotalRetAdic"));
  EscreverValor(m.VlrContrPrevExig, PegarNumeroSob(kPrestComparativo, "vlrTotalNRetPrinc") + PegarNumeroSob(kPrestComparativo, "vlrTotalNRetAdic"));
  DataSetEventos().Post();
}

void TnEFDReinfDemonstrativoR2010Comparativo::EscreverLinhasRetorno(const std::string& prefixo,
                                                                    const std::string& recibo) {
  const std::string cnpj = PegarValor(prefixo + "RTom.cnpjPrestador");
  // The base belongs to RTom as a whole, not to a revenue code, so it is read once and repeated on
  // each row written below.
  const TnDecimal base = PegarNumero(prefixo + "RTom.vlrTotalBaseRet");
  for (const TnNoXmlRetorno& receita : PegarNos(prefixo + "RTom.infoCRTom")) {
    IniciarLinha(kAmbienteReinf, PegarValorNo(receita, "CRTom"), recibo);
    const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
    EscreverCampo(m.CNPJPrestador, TnValor(cnpj));
    EscreverValor(m.BCRetencao, base);
    EscreverValor(m.VlrContrPrev, PegarNumeroNo(receita, "vlrCRTom"));
    EscreverValor(m.VlrContrPrevExig, PegarNumeroNo(receita, "vlrCRTomSusp"));
    DataSetEventos().Post();
  }
}

TnDecimal TnEFDReinfDemonstrativoR2010Comparativo::TotalDaLinha() const {
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
  // The base is left out here because TotalDoConjunto adds it once per side; including it would
  // count it again for each revenue code.
  return CentavosDoCampo(m.VlrContrPrev) + CentavosDoCampo(m.VlrContrPrevExig);
}

// The base once (the first row's), then every row's contributions.
TnDecimal TnEFDReinfDemonstrativoR2010Comparativo::TotalDoConjunto(const std::vector<TnBookmark>& linhas) {
  // Calling front on an empty vector is undefined, so a side without rows returns early.
  if (linhas.empty()) return TnDecimal();
  DataSetEventos().GotoBookmark(linhas.front());
  const TnDecimal base = CentavosDoCampo(MapaDoDataSet<TMapDataSetEvt>(DataSetEventos()).BCRetencao);
  // With a base of 1000.00 and return rows of 110.00 and 20.00, the side totals 1130.00, not
  // 2130.00, and so matches a single system row with 130.00. The qualified call runs the base
  // class loop instead of recursing into this override, while TotalDaLinha still dispatches to
  // this class.
  return base + TnEFDReinfDemonstrativoComparativo::TotalDoConjunto(linhas);
}

// ---------------------------------------------------------------- R-2020

// The customer's group reads alike in the event (ideTomador) and in the
// return (RPrest).
void TnEFDReinfDemonstrativoR2020Comparativo::EscreverTomador(const std::string& grupo) {
  // Expects a row already opened by IniciarLinha and posts it at the end. The group path must end
  // in a dot, as the callers pass it.
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
  EscreverCampo(m.CNPJPrestador, TnValor(PegarValorSob(grupo, "nrInscTomador")));
  EscreverValor(m.BCRetencao, PegarNumeroSob(grupo, "vlrTotalBaseRet"));
  EscreverValor(m.VlrContrPrev, PegarNumeroSob(grupo, "vlrTotalRetPrinc"));
  EscreverValor(m.VlrContrPrevAdic, PegarNumeroSob(grupo, "vlrTotalRetAdic"));
  EscreverValor(m.VlrContrPrevSusp, PegarNumeroSob(grupo, "vlrTotalNRetPrinc"));
  EscreverValor(m.VlrContrPrevAdicSusp, PegarNumeroSob(grupo, "vlrTotalNRetAdic"));
  DataSetEventos().Post();
}

void TnEFDReinfDemonstrativoR2020Comparativo::EscreverLinhasSistema() {
  IniciarLinha(kAmbienteTavirel);
  EscreverTomador("Reinf.evtServPrest.infoServPrest.ideEstabPrest.ideTomador.");
}

void TnEFDReinfDemonstrativoR2020Comparativo::EscreverLinhasRetorno(const std::string& prefixo,
                                                                    const std::string& recibo) {
  // The return has one RPrest group and no revenue code is passed, so each side gets exactly one
  // row.
  IniciarLinha(kAmbienteReinf, {}, recibo);
  EscreverTomador(prefixo + "RPrest.");
}

TnDecimal TnEFDReinfDemonstrativoR2020Comparativo::TotalDaLinha() const {
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
  // Unlike R-2010, the base can be added per row, because a side has a single row and nothing is
  // repeated.
  return CentavosDoCampo(m.BCRetencao) + CentavosDoCampo(m.VlrContrPrev) + CentavosDoCampo(m.VlrContrPrevAdic) +
         CentavosDoCampo(m.VlrContrPrevSusp) + CentavosDoCampo(m.VlrContrPrevAdicSusp);
}

// ---------------------------------------------------------------- R-2040

void TnEFDReinfDemonstrativoR2040Comparativo::ProcessarTransacao(const TMapCurComparativo& cur) {
  // The list is per transaction; EscreverLinhasSistema refills it, so the system rows must be
  // written before the loop below.
  FLstCNPJAssociacao.clear();
  AdicionarLinhaSistema(cur);
  AdicionarLinhasRetorno(cur);
  const std::string campo = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos()).CNPJAssociacao->Nome();
  for (const std::string& cnpj : FLstCNPJAssociacao) {
    AvancarProgresso();
    // Each association is judged alone. If A totals 1110.00 on both sides and B totals 550.00
    // against 540.00, only B's rows are flagged, and opposite gaps in two associations cannot
    // cancel out.
    if (SomarAmbiente(kAmbienteReinf, campo, cnpj) == SomarAmbiente(kAmbienteTavirel, campo, cnpj)) continue;
    MarcarDiferenca(kAmbienteReinf, campo, cnpj);
    MarcarDiferenca(kAmbienteTavirel, campo, cnpj);
  }
}

void TnEFDReinfDemonstrativoR2040Comparativo::EscreverLinhasSistema() {
  for (const TnNoXmlRetorno& repasse : PegarNos("Reinf.evtAssocDespRep.ideContri.ideEstab.recursosRep")) {
    IniciarLinha(kAmbienteTavirel);
    const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
    const std::string cnpj = PegarValorNo(repasse, "cnpjAssocDesp");
    EscreverCampo(m.CNPJAssociacao, TnValor(cnpj));
    EscreverValor(m.VlrBruto, PegarNumeroNo(repasse, "vlrTotalRep"));
    EscreverValor(m.VlrRetencao, PegarNumeroNo(repasse, "vlrTotalRet"));
    EscreverValor(m.VlrRetencaoSusp, PegarNumeroNo(repasse, "vlrTotalNRet"));
    DataSetEventos().Post();
    // An association repeated in the event still gets a row per occurrence, but enters the list
    // once, so it is compared and advances the progress once. Its rows are summed together by the
    // filter on the CNPJ.
    if (std::find(FLstCNPJAssociacao.begin(), FLstCNPJAssociacao.end(), cnpj) == FLstCNPJAssociacao.end())
      FLstCNPJAssociacao.push_back(cnpj);
  }
}

void TnEFDReinfDemonstrativoR2040Comparativo::EscreverLinhasRetorno(const std::string& prefixo,
                                                                    const std::string& recibo) {
  for (const TnNoXmlRetorno& grupo : PegarNos(prefixo + "RRecRepAD")) {
    IniciarLinha(kAmbienteReinf, PegarValorNo(grupo, "CRRecRepAD"), recibo);
    const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
    // The CNPJ is read from each group, since it is the key that pairs these rows with the
    // system's rows in the comparison.
    EscreverCampo(m.CNPJAssociacao, TnValor(PegarValorNo(grupo, "cnpjAssocDesp")));
    EscreverValor(m.VlrBruto, PegarNumeroNo(grupo, "vlrTotalRep"));
    EscreverValor(m.VlrRetencao, PegarNumeroNo(grupo, "vlrCRRecRepAD"));
    EscreverValor(m.VlrRetencaoSusp, PegarNumeroNo(grupo, "vlrCRRecRepADSusp"));
    DataSetEventos().Post();
  }
}

TnDecimal TnEFDReinfDemonstrativoR2040Comparativo::TotalDaLinha() const {
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
  return CentavosDoCampo(m.VlrBruto) + CentavosDoCampo(m.VlrRetencao) + CentavosDoCampo(m.VlrRetencaoSusp);
}

// ---------------------------------------------------------------- R-2050, R-2055, R-2060

TnDecimal TnEFDReinfDemonstrativoComparativoEstab::TotalDaLinha() const {
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
  // Only the sum of the two amounts counts: 100.00 and 0.00 on one side equals 60.00 and 40.00 on
  // the other, and is not flagged.
  return CentavosDoCampo(m.VlrContrPrev) + CentavosDoCampo(m.VlrContrPrevExig);
}

void TnEFDReinfDemonstrativoComparativoEstab::EscreverGruposRetorno(const std::string& caminhoGrupo,
                                                                    const char* codigo, const char* valor,
                                                                    const char* valorSusp, const std::string& recibo,
                                                                    const std::string& caminhoCNPJ) {
  // Without a path, the establishment is the one left in FCNPJEstab by the system row, so that row
  // must have been written first. R-2055 writes the return first and therefore passes a path.
  const std::string cnpj = caminhoCNPJ.empty() ? FCNPJEstab : PegarValor(caminhoCNPJ);
  for (const TnNoXmlRetorno& grupo : PegarNos(caminhoGrupo)) {
    IniciarLinha(kAmbienteReinf, PegarValorNo(grupo, codigo), recibo);
    const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
    EscreverCampo(m.CNPJEstab, TnValor(cnpj));
    EscreverValor(m.VlrContrPrev, PegarNumeroNo(grupo, valor));
    // A null name means the group has no suspended amount; the column is then not written for the
    // row.
    if (valorSusp != nullptr) EscreverValor(m.VlrContrPrevExig, PegarNumeroNo(grupo, valorSusp));
    DataSetEventos().Post();
  }
}

void TnEFDReinfDemonstrativoR2050Comparativo::EscreverLinhasSistema() {
  constexpr std::string_view kEstab = "Reinf.evtComProd.infoComProd.ideEstab.";
  IniciarLinha(kAmbienteTavirel);
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
  EscreverCampo(m.CNPJEstab, TnValor(PegarValorSob(kEstab, "nrInscEstab")));
  // The three contributions are added into one amount, and their suspended parts likewise below,
  // so that the row can be set against the return's totals per revenue code.
  EscreverValor(m.VlrContrPrev, PegarNumeroSob(kEstab, "vlrCPApur") + PegarNumeroSob(kEstab, "vlrRatApur") + PegarNumeroSob(kEstab, "vlrSenarApur"));
  EscreverValor(m.VlrContrPrevExig, PegarNumeroSob(kEstab, "vlrCPSuspTotal") + PegarNumeroSob(kEstab, "vlrRatSuspTotal") + PegarNumeroSob(kEstab, "vlrSenarSuspTotal"));
  // Keeps the establishment for the return rows, which EscreverGruposRetorno writes next. The
  // field pointer is checked because it is dereferenced directly here; without the column the
  // value becomes empty.
  FCNPJEstab = m.CNPJEstab ? m.CNPJEstab->ComoString() : std::string();
  DataSetEventos().Post();
}

void TnEFDReinfDemonstrativoR2050Comparativo::EscreverLinhasRetorno(const std::string& prefixo,
                                                                    const std::string& recibo) {
  EscreverGruposRetorno(prefixo + "RComl", "CRComl", "vlrCRComl", "vlrCRComlSusp", recibo);
}

void TnEFDReinfDemonstrativoR2060Comparativo::EscreverLinhasSistema() {
  constexpr std::string_view kEstab = "Reinf.evtCPRB.infoCPRB.ideEstab.";
  IniciarLinha(kAmbienteTavirel);
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
  EscreverCampo(m.CNPJEstab, TnValor(PegarValorSob(kEstab, "nrInscEstab")));
  // The event already carries totals for both amounts here, so nothing is added up as in R-2050.
  EscreverValor(m.VlrContrPrev, PegarNumeroSob(kEstab, "vlrCPApurTotal"));
  EscreverValor(m.VlrContrPrevExig, PegarNumeroSob(kEstab, "vlrCPRBSuspTotal"));
  FCNPJEstab = m.CNPJEstab ? m.CNPJEstab->ComoString() : std::string();
  DataSetEventos().Post();
}

void TnEFDReinfDemonstrativoR2060Comparativo::EscreverLinhasRetorno(const std::string& prefixo,
                                                                    const std::string& recibo) {
  EscreverGruposRetorno(prefixo + "RCPRB", "CRCPRB", "vlrCRCPRB", "vlrCRCPRBSusp", recibo);
}

// R-2055: the return's rows, then the system's row from inside the return
// step, then the comparison; a transaction without a return shows nothing.
void TnEFDReinfDemonstrativoR2055Comparativo::ProcessarTransacao(const TMapCurComparativo& cur) {
  // The pointer lets EscreverLinhasRetorno reach the cursor row, which its signature does not
  // carry. It is valid only during this call, hence the reset right after.
  cursor_ = &cur;
  AdicionarLinhasRetorno(cur);
  cursor_ = nullptr;
  // Without a return neither side has rows for this transaction, so the totals are equal and
  // nothing is flagged.
  CompararAmbientes();
}

void TnEFDReinfDemonstrativoR2055Comparativo::EscreverLinhasRetorno(const std::string& prefixo,
                                                                    const std::string& recibo) {
  // Taken while the return is still the loaded document; the last step of this method loads the
  // event's XML.
  const bool temGrupos = !PegarNos(prefixo + "RAquis").empty();
  EscreverGruposRetorno(prefixo + "RAquis", "CRAquis", "vlrCRAquis", nullptr, recibo, prefixo + "nrInsc");
  // The system row carries the return's establishment; a return without
  // groups leaves it to the event's own acquirer (EscreverLinhasSistema).
  FCNPJEstab = temGrupos ? PegarValor(prefixo + "nrInsc") : std::string();
  // Must stay last, because it loads the event's XML and the paths above are meant for the return.
  // It also needs FCNPJEstab to be set already, as EscreverLinhasSistema reads it.
  if (cursor_ != nullptr) AdicionarLinhaSistema(*cursor_);
}

void TnEFDReinfDemonstrativoR2055Comparativo::EscreverLinhasSistema() {
  // Has an effect only when the return had no groups or gave no establishment; otherwise the
  // return's value is kept.
  if (FCNPJEstab.empty()) FCNPJEstab = PegarValor("Reinf.evtAqProd.infoAquisProd.ideEstabAdquir.nrInscAdq");
  IniciarLinha(kAmbienteTavirel);
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(DataSetEventos());
  EscreverCampo(m.CNPJEstab, TnValor(FCNPJEstab));
  // All acquisitions of all producers add up into the one open row. Two acquisitions with
  // deductions of 12.00, 1.00 and 2.00, and of 24.00, 2.00 and 4.00, leave 45.00 in the column. An
  // event without acquisitions still posts its row.
  for (const TnNoXmlRetorno& produtor : PegarNos("Reinf.evtAqProd.infoAquisProd.ideEstabAdquir.ideProdutor"))
    for (const TnNoXmlRetorno& aquisicao : PegarNosNo(produtor, "detAquis"))
      SomarNoCampo(m.VlrContrPrev, PegarNumeroNo(aquisicao, "vlrCPDescPR") + PegarNumeroNo(aquisicao, "vlrRatDescPR") +
                                       PegarNumeroNo(aquisicao, "vlrSenarDesc"));
  DataSetEventos().Post();
}

}  // namespace ostrel
