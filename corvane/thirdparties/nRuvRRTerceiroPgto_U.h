#pragma once
// The printed documents of the payments to third parties (TERCEIROPGTO and
// their service lines, TERCEIROPGTOSERVICO): the list of a company's
// payments in a range of competences ("Pagamentos de Terceiros") and the
// receipt of each payment ("Recibo de Pagamento de Terceiro": the RPA or the
// purchase of rural production, with its lines, net and signature). Both
// take the company, the third parties (an interval of codes; empty: all),
// the first and last competences (mm/yyyy; empty: all) and the payment's
// sequence (empty: all). A line counts as proceeds or deduction by the kind
// of its service (SERVICOTERC.TIPOEVENTO 1 or 3); the reserved lines a
// registry lacks count by their code (9000 to 9013 the gross, 9051, 9052,
// 9053, 9057 and 9063 deductions); the bases 9066, 9067 and 9069 are shown
// apart and never summed. The payment screen offers both by the names
// nruvRRTerceiroPgto and nruvRRReciboTerceiroPgtoGrafico, opened for its row.
#include <string>

#include "platform/report/nRelatorioDocumento_U.h"

namespace corvane {

inline constexpr const char* kRelatorioTerceiroPgto = "TnRuvRRTerceiroPgto";
inline constexpr const char* kRelatorioReciboTerceiroPgto = "TnRuvRRReciboTerceiroPgtoGrafico";
// The names the payment screen offers them by.
inline constexpr const char* kNomeRelatorioTerceiroPgto = "nruvRRTerceiroPgto";
inline constexpr const char* kNomeRelatorioReciboTerceiroPgto = "nruvRRReciboTerceiroPgtoGrafico";

namespace terceiroPgtoDoc {
inline constexpr const char* kTerceiros = "pTerceiros";          // "51,60-62"; empty: all
inline constexpr const char* kCompetInicial = "pCompetInicial";  // "mm/yyyy"; empty: from the first
inline constexpr const char* kCompetFinal = "pCompetFinal";      // "mm/yyyy"; empty: to the last
inline constexpr const char* kSeq = "pSeq";                      // empty: every sequence
}  // namespace terceiroPgtoDoc

// What both documents share: the panel and the payments it names.
class TnRuvRRDocumentoTerceiroPgto : public report::TnRelatorioDocumento {
 public:
  void CriarParametros() override;

 protected:
  bool DocumentoDePeriodo() const override { return false; }
  void EscreverPaginas(report::TnEscritorPaginas& escritor) override;
  // One page per payment (the receipt) or one page of all (the list).
  virtual void EscreverPagamentos(report::TnEscritorPaginas& escritor,
                                  std::vector<report::TnRegistroRelatorio>& pagamentos,
                                  const report::TnRegistroRelatorio& cabecalho) = 0;
};

class TnRuvRRTerceiroPgto : public TnRuvRRDocumentoTerceiroPgto {
 protected:
  std::string TituloDocumento() const override { return "Pagamentos de Terceiros"; }
  std::string NomeArquivoDocumento() const override;
  void EscreverPagamentos(report::TnEscritorPaginas& escritor, std::vector<report::TnRegistroRelatorio>& pagamentos,
                          const report::TnRegistroRelatorio& cabecalho) override;
};

class TnRuvRRReciboTerceiroPgtoGrafico : public TnRuvRRDocumentoTerceiroPgto {
 protected:
  std::string TituloDocumento() const override { return "Recibos de Pagamento de Terceiros"; }
  std::string NomeArquivoDocumento() const override;
  void EscreverPagamentos(report::TnEscritorPaginas& escritor, std::vector<report::TnRegistroRelatorio>& pagamentos,
                          const report::TnRegistroRelatorio& cabecalho) override;
};

}  // namespace corvane

namespace nRuvRRTerceiroPgto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvRRTerceiroPgto_U
