#pragma once
// The lines of a benefit scale (BENEFICIOESCALADET): for the selected
// company, a configured benefit (supplier, type and the configuration's
// start) and how it is counted (CONFORME): a quantity per working day with
// Saturdays, Sundays and holidays apart, a fixed quantity a month, or the
// configured value itself.
#include <string>

#include "corvane/registries/company/nRuvDMDaEmpresa_U.h"

namespace corvane {

inline constexpr int kConformeDiaUtil = 1;
inline constexpr int kConformeQuantidadeFixa = 2;

// The caption of VALOR for a CONFORME (empty: none chosen yet) on the
// desktop, or on the web host.
std::string RotuloValorEscalaBeneficio(int conforme, bool cloud);

// The start of the latest configuration of a company's benefit type at a
// supplier, of those starting on or before `ate` when it is given; null
// when there is none.
fw::TnValor InicioUltimaConfiguracaoBeneficio(const fw::TnValor& empresa, const fw::TnValor& fornecedor, const fw::TnValor& tipo,
                                          fw::TnData ate = {});
// A benefit row names the configuration it prices against by DATAINICIAL,
// hidden, beside its company, supplier and type: a start that names one of
// them (one picked in the lookup) stays; an empty one, or one left by
// another supplier or type, becomes the latest start of that supplier and
// type (on or before `ate` when given), empty when there is none. Nothing
// while supplier or type is missing or the row is not being edited.
void PreencherInicioConfiguracaoBeneficio(fw::TnClientDataSet& ds, fw::TnData ate = {});
// Whether the field is one that names the configuration.
bool EhCampoDaConfiguracaoBeneficio(const fw::TnField& campo);

class TnRuvDMBeneficioEscalaDet : public TnDMDaEmpresa {
 public:
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisCriarFiltro(const fw::TnField& campo, std::string& filtro) override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforePost() override;

 private:
  void RotularValor();
};

class TnRuvDCBeneficioEscalaDet : public TnDMConsultaDaEmpresa {
 public:
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMBeneficioEscalaDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMBeneficioEscalaDet_U
