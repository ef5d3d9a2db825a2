#pragma once
// The statements of the IRRF conference's EFD-Reinf side for one company and
// competence: the beneficiaries (fiscal entries with withholding, other
// income paid to persons and partners, income paid abroad), the system's
// values per beneficiary, receita and nature of income, and the stored XML of
// the processed R-4020 and R-4010 transactions not rectified by a processed
// one; and the two empty datasets the return reader fills from that XML.
// The company and the month's first and last days are written as literals of
// the framework's ValorParaSQL; the receita of a tax is its DCTF code
// (IMPOSTO.CODIGOIMPOSTODCTF) followed by its variation padded to two.
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

// The origins of an EFD-Reinf beneficiary.
inline constexpr int kOrigemPessoaIRRF = 0;
inline constexpr int kOrigemSocioIRRF = 1;
inline constexpr int kOrigemPessoaExteriorIRRF = 2;

// The codes of the taxes withheld together (one debt for PIS, COFINS, CSLL
// and IRPJ).
inline constexpr std::string_view kCodigosAgregadosIRRF = "4085; 5952; 6147; 6175; 6188; 6190; 8739; 8767; 8850; 8863; 9060";

class iConsultaIRRFTrabSQLEFDReinf {
 public:
  virtual ~iConsultaIRRFTrabSQLEFDReinf() = default;
  virtual iConsultaIRRFTrabSQLEFDReinf& SetarCodigoEmpresa(int codigo) = 0;
  virtual iConsultaIRRFTrabSQLEFDReinf& SetarCompetencia(const fw::TnData& competencia) = 0;
  virtual std::string PegarSQLReceitaPessoaEFDReinf() const = 0;
  virtual std::string PegarSQLXMLEFDReinf() const = 0;
  virtual std::unique_ptr<fw::TnClientDataSet> CriarCdsXMLRetorno() const = 0;
  virtual std::unique_ptr<fw::TnClientDataSet> CriarCdsXMLEnvio() const = 0;
  virtual std::string PegarSQLDadosEFDReinfTavirel() const = 0;
};

class TnRuvConsultaIRRFTrabSQLEFDReinf : public iConsultaIRRFTrabSQLEFDReinf {
 public:
  static std::shared_ptr<iConsultaIRRFTrabSQLEFDReinf> New();

  iConsultaIRRFTrabSQLEFDReinf& SetarCodigoEmpresa(int codigo) override;
  iConsultaIRRFTrabSQLEFDReinf& SetarCompetencia(const fw::TnData& competencia) override;
  std::string PegarSQLReceitaPessoaEFDReinf() const override;
  std::string PegarSQLXMLEFDReinf() const override;
  std::unique_ptr<fw::TnClientDataSet> CriarCdsXMLRetorno() const override;
  std::unique_ptr<fw::TnClientDataSet> CriarCdsXMLEnvio() const override;
  std::string PegarSQLDadosEFDReinfTavirel() const override;

  // The components, each with the nine columns CODIGOEMPRESA, CODIGOESTAB,
  // CODIGOPESSOA, INSCRFEDERAL, NOMEPESSOA, CODIGONATUREZARENDIMENTO,
  // CODIGORECEITA, VALORBASECALCULOTAVIREL, VALORTAVIREL.
  std::string PegarSQLRetencoesFiscais() const;
  std::string PegarSQLOutrosRendimentos(int origem) const;
  std::string PegarSQLRendimentosExterior() const;
  std::string PegarSQLXMLEvento(std::string_view evento, int origem) const;

 private:
  int FCodigoEmpresa = 0;
  fw::TnData FCompetencia;

  std::string Empresa() const;
  std::string Inicio() const;
  std::string Fim() const;
  std::string PegarSQLPessoasOrigem(int origem) const;
  std::string PegarSQLRetencao(int tipo) const;
};

}  // namespace ostrel
