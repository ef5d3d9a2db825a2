#pragma once
// The cheques of a company (CHEQUE) printed for filling: one page per
// cheque with its bank, agency, account and number, the value in figures
// and in words (nValorPorExtenso_U.h), the payee and the place and date of
// issue (the establishment's municipality, MUNICIPIO). Takes the company,
// the cheque numbers (an interval; empty: all), the issue dates (from, to;
// empty: any) and, to name one cheque, its establishment, bank, agency and
// account. The cheque screen offers it by the name nruvRRChequeUnibanco,
// opened for its row.
#include <string>

#include "platform/report/nRelatorioDocumento_U.h"

namespace corvane {

inline constexpr const char* kRelatorioChequeUnibanco = "TnRuvRRChequeUnibanco";
inline constexpr const char* kNomeRelatorioChequeUnibanco = "nruvRRChequeUnibanco";

namespace chequeDoc {
inline constexpr const char* kCheques = "pCheques";            // "100231,100240-100245"; empty: all
inline constexpr const char* kEmissaoInicial = "pEmissaoInicial";  // "dd/mm/yyyy"; empty: any
inline constexpr const char* kEmissaoFinal = "pEmissaoFinal";      // "dd/mm/yyyy"; empty: any
inline constexpr const char* kEstab = "pCodigoEstab";
inline constexpr const char* kBanco = "pCodigoBanco";
inline constexpr const char* kAgencia = "pNumeroAgencia";
inline constexpr const char* kConta = "pNumeroConta";
}  // namespace chequeDoc

// "31 de maio de 2025".
std::string DataPorExtenso(const fw::TnData& data);

class TnRuvRRChequeUnibanco : public report::TnRelatorioDocumento {
 public:
  void CriarParametros() override;

 protected:
  std::string TituloDocumento() const override { return "Cheques"; }
  std::string NomeArquivoDocumento() const override;
  bool DocumentoDePeriodo() const override { return false; }
  void EscreverPaginas(report::TnEscritorPaginas& escritor) override;
};

}  // namespace corvane

namespace nRuvRRChequeUnibanco_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvRRChequeUnibanco_U
