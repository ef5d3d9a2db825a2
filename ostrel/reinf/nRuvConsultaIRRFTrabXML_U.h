#pragma once
// The IRRF conference's reading of the EFD-Reinf XML of one company and
// competence (the processed R-4020/R-4010 transactions the EFD-Reinf
// statements select): from the government's R-9005 returns, one row per
// totals node (daily, weekly, ten-day, fortnightly, monthly, in that order)
// with its receita code as an integer ("056107" is 56107), nature of income,
// base and withheld value; from the R-4010 events sent, the gross value of
// each payment of nature 12001 whose payments carry no withheld tax.
// Amounts are read as the layouts write them ("1234,56"; a point is read
// too), whatever the locale; a missing or unreadable number counts 0.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bookkeeping/nESocialXmlRetorno_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

// An amount of the EFD-Reinf XML: the comma as decimal separator, a point
// accepted; anything else 0.
fw::TnDecimal ValorXMLConsultaIRRF(std::string_view texto);

class iConsultaIRRFTrabXML {
 public:
  virtual ~iConsultaIRRFTrabXML() = default;
  virtual iConsultaIRRFTrabXML& SetarCodigoEmpresa(int codigo) = 0;
  virtual iConsultaIRRFTrabXML& SetarCompetencia(const fw::TnData& competencia) = 0;
  // New datasets, the caller's; each call runs the XML statement afresh.
  virtual std::unique_ptr<fw::TnClientDataSet> PegarCdsXMLRetorno() = 0;
  virtual std::unique_ptr<fw::TnClientDataSet> PegarCdsXMLEnvio() = 0;
};

class TnRuvConsultaIRRFTrabXML : public iConsultaIRRFTrabXML {
 public:
  static std::shared_ptr<iConsultaIRRFTrabXML> New();

  iConsultaIRRFTrabXML& SetarCodigoEmpresa(int codigo) override;
  iConsultaIRRFTrabXML& SetarCompetencia(const fw::TnData& competencia) override;
  std::unique_ptr<fw::TnClientDataSet> PegarCdsXMLRetorno() override;
  std::unique_ptr<fw::TnClientDataSet> PegarCdsXMLEnvio() override;

  // The rows of one stored return / one sent event, appended to the
  // dataset with the statement row's company, transaction and inscription.
  void LerRetorno(std::string_view xml, const fw::TnClientDataSet& origem, fw::TnClientDataSet& destino);
  void LerEnvio(std::string_view xml, const fw::TnClientDataSet& origem, fw::TnClientDataSet& destino);

 private:
  // The document of the row being read; replaced for every row.
  std::unique_ptr<bookkeeping::TneSocialXmlRetorno> FXMLDocument;
  int FCodigoEmpresa = 0;
  fw::TnData FCompetencia;

  void CarregarXML(std::string_view armazenado);
  std::vector<bookkeeping::TnNoXmlRetorno> SelecionarNos(std::string_view caminho) const;
  static std::string LerTextoNo(const bookkeeping::TnNoXmlRetorno& no, std::string_view caminho);
  // Runs the XML statement and hands each row's stored column to `ler`.
  std::unique_ptr<fw::TnClientDataSet> Percorrer(
      std::unique_ptr<fw::TnClientDataSet> destino, std::string_view coluna,
      void (TnRuvConsultaIRRFTrabXML::*ler)(std::string_view, const fw::TnClientDataSet&, fw::TnClientDataSet&));
};

}  // namespace ostrel
