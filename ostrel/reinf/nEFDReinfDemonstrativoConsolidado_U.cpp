/*
 * Fills a dataset with the contribution totals found in the stored return of a month's closing.
 * GerarDados walks the transactions chosen by the repository's SQL, loads each return into the
 * document held by the base class and passes its receipt to EscreverLinhas. The overrides take no
 * XML: they read their groups from that loaded document and append to the shared DataSetEventos,
 * so loading has to come first. A group missing from the return simply yields no rows.
 */
#include "nEFDReinfDemonstrativoConsolidado_U.h"

#include "nEFDReinfDemonstrativoRepositorio_U.h"

namespace ostrel {

using namespace fw;
using bookkeeping::TnNoXmlRetorno;

TnEFDReinfDemonstrativoConsolidado::TnEFDReinfDemonstrativoConsolidado(
    TnClientDataSet& dataSet, bookkeeping::TnReinfEventos evento, bookkeeping::TnReinfEventosReaberturaFechamento fechamento)
    : TnEFDReinfDemonstrativoEvento(dataSet), evento_(evento), fechamento_(fechamento) {}

void TnEFDReinfDemonstrativoConsolidado::PrepararDataSetEventos() { DataSetEventos().EmptyDataSet(); }

std::string TnEFDReinfDemonstrativoConsolidado::PegarMensagemProgresso() const {
  std::string evento(bookkeeping::CodigoReinfEvento(evento_));
  // Drops the hyphen at index 1, "R-2010" becoming "R2010". This relies on the code having its
  // hyphen there; on an empty code erase would throw std::out_of_range.
  evento.erase(1, 1);
  return "Gerando dados " + evento + " Consolidado...";
}

// The closing's return is loaded as stored: an empty or unreadable one ends
// the statement with the reader's error.
void TnEFDReinfDemonstrativoConsolidado::GerarDados() {
  // With no processed closing the callback does not run and the dataset stays empty, without an
  // error.
  PercorrerTransacoes(TnEFDReinfDemonstrativoRepositorio::GetSQLTransacaoConsolidado(fechamento_, TipoConAtual()),
                      [this](TnClientDataSet& cursor) {
                        const auto& cur = MapaDoDataSet<TMapCurConsolidado>(cursor);
                        AvancarProgresso();
                        // A null column is turned into an empty string, so both cases reach the
                        // reader and end in its own error, "Retorno XML vazio".
                        CarregarXMLArmazenado(cur.XMLRETORNO->EhNulo() ? std::string() : cur.XMLRETORNO->ComoString());
                        // The receipt comes from the text of the document just loaded; called
                        // before the load, it would not belong to this return.
                        EscreverLinhas(PegarReciboTotalContrib(TextoDocumento()));
                      });
}

void TnEFDReinfDemonstrativoR2010Consolidado::EscreverLinhas(const std::string& recibo) {
  auto& ds = DataSetEventos();
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(ds);
  for (const TnNoXmlRetorno& tomador : PegarNos(std::string(kRaiz) + "RTom")) {
    const std::string cnpj = PegarValorNo(tomador, "cnpjPrestador");
    // Read once per provider and repeated on each of its revenue rows: 1000,00 with two revenues
    // gives two rows of 1000.00, so summing this column counts the base twice. A provider without
    // infoCRTom writes no row.
    const TnDecimal base = PegarNumeroNo(tomador, "vlrTotalBaseRet");
    for (const TnNoXmlRetorno& receita : PegarNosNo(tomador, "infoCRTom")) {
      ds.Append();
      EscreverCampo(m.CNPJPrestador, TnValor(cnpj));
      EscreverCampo(m.CodReceita, TnValor(CodigoReceitaComHifen(PegarValorNo(receita, "CRTom"))));
      EscreverValor(m.BCRetencao, base);
      EscreverValor(m.VlrContrPrev, PegarNumeroNo(receita, "vlrCRTom"));
      EscreverValor(m.VlrContrPrevExig, PegarNumeroNo(receita, "vlrCRTomSusp"));
      EscreverCampo(m.NumeroRecibo, TnValor(recibo));
      ds.Post();
    }
  }
}

void TnEFDReinfDemonstrativoR2020Consolidado::EscreverLinhas(const std::string& recibo) {
  auto& ds = DataSetEventos();
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(ds);
  for (const TnNoXmlRetorno& grupo : PegarNos(std::string(kRaiz) + "RPrest")) {
    ds.Append();
    // The column is named for the provider, but in R-2020 it receives the registration of the
    // taker, nrInscTomador. No revenue code is written for this event.
    EscreverCampo(m.CNPJPrestador, TnValor(PegarValorNo(grupo, "nrInscTomador")));
    EscreverValor(m.BCRetencao, PegarNumeroNo(grupo, "vlrTotalBaseRet"));
    EscreverValor(m.VlrContrPrev, PegarNumeroNo(grupo, "vlrTotalRetPrinc"));
    EscreverValor(m.VlrContrPrevAdic, PegarNumeroNo(grupo, "vlrTotalRetAdic"));
    EscreverValor(m.VlrContrPrevSusp, PegarNumeroNo(grupo, "vlrTotalNRetPrinc"));
    EscreverValor(m.VlrContrPrevAdicSusp, PegarNumeroNo(grupo, "vlrTotalNRetAdic"));
    EscreverCampo(m.NumeroRecibo, TnValor(recibo));
    ds.Post();
  }
}

void TnEFDReinfDemonstrativoR2040Consolidado::EscreverLinhas(const std::string& recibo) {
  auto& ds = DataSetEventos();
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(ds);
  for (const TnNoXmlRetorno& grupo : PegarNos(std::string(kRaiz) + "RRecRepAD")) {
    ds.Append();
    EscreverCampo(m.CodReceita, TnValor(CodigoReceitaComHifen(PegarValorNo(grupo, "CRRecRepAD"))));
    // The current layout has no vlrTotalRep in this group, and the column then reads 0.00 while
    // the retention is still filled in.
    EscreverValor(m.VlrBruto, PegarNumeroNo(grupo, "vlrTotalRep"));
    EscreverValor(m.VlrRetencao, PegarNumeroNo(grupo, "vlrCRRecRepAD"));
    EscreverValor(m.VlrRetencaoSusp, PegarNumeroNo(grupo, "vlrCRRecRepADSusp"));
    EscreverCampo(m.NumeroRecibo, TnValor(recibo));
    ds.Post();
  }
}

void TnEFDReinfDemonstrativoConsolidadoReceita::EscreverLinhas(const std::string& recibo) {
  auto& ds = DataSetEventos();
  const auto& m = MapaDoDataSet<TMapDataSetEvt>(ds);
  // The element names come from the constructor: with "RComl" the path is
  // Reinf.evtTotalContrib.infoTotalContrib.RComl. The std::string is needed because two char
  // pointers cannot be joined with "+".
  for (const TnNoXmlRetorno& grupo : PegarNos(std::string(kRaiz) + grupo_)) {
    ds.Append();
    EscreverCampo(m.CodReceita, TnValor(CodigoReceitaComHifen(PegarValorNo(grupo, codigo_))));
    EscreverValor(m.VlrContrPrev, PegarNumeroNo(grupo, valor_));
    EscreverValor(m.VlrContrPrevExig, PegarNumeroNo(grupo, valorSusp_));
    EscreverCampo(m.NumeroRecibo, TnValor(recibo));
    ds.Post();
  }
}

}  // namespace ostrel
