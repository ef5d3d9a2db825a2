#pragma once
// The work-card history of a contract (FUNCCTPS): from each start date the
// contract uses either the digital card, identified by the worker's CPF
// (number and series from its digits, the state from the person's address),
// or a paper card with number, series, state and issue date. A paper card's
// series is kept as five letters or digits, padded on the left with zeros.
#include <string>

#include "nRuvDMCDSDataInicial_U.h"

namespace corvane {

inline constexpr std::size_t kTamanhoSerieCTPS = 5;

// The series of a paper card as it is stored: its letters and digits, padded
// on the left with "0" to five ("A1" -> "000A1", "12" -> "00012").
std::string NormalizarSerieCTPS(std::string_view serie);

class TnRuvDMFUNCCTPS : public TnRuvDMCDSDataInicial {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

  // The row uses the digital card (UTILIZACARTEIRADIGITAL "1").
  bool UsaCarteiraDigital() const;
};

// The lookup twin, with the worker's name.
class TnRuvDCFUNCCTPS : public TnRuvDCCDSDataInicial {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane

namespace nRuvDMFUNCCTPS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFUNCCTPS_U
