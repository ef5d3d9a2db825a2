#pragma once
// The companion portal's staging of preliminary records: rows kept in memory
// only, each posted row checked (admission after birth, on or after the
// start of its company's eSocial obligation, the 60-day limit of category
// 102 on layout S-1.0), given a free contract code and eSocial registration
// on S-1.0 (contract 0 and registration 0 before it) and handed on as a new
// row of the preliminary record (TnRuvDMFuncContratoPre), whose own checks
// run there. A row whose CPF and admission date the company's preliminary
// records already hold is not handed on again.
//
// Its fields are the FUNCCONTRATOPRE declarations of the fields it stages,
// with the staging's own rules installed by the module (InstalarRegras).
// Reads the company's contracts, staged admissions, registrations and
// eSocial configuration (ESOCIALCFG); writes only through the preliminary
// record.
#include <string>

#include "corvane/frame/nRuvDMBaseCadastroKiv_U.h"

namespace corvane {

inline constexpr const char* kMsgAdmissaoAntesInicioESocial =
    "A data de admissão deve ser superior ou igual à data de início da obrigatoriedade do empregador ao eSocial.";

class TnRuvDMFuncContratoPreKiv : public TnRuvDMBaseCadastroKiv {
 public:
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR;MATRICULAESOCIAL;CPFFUNC"; }
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  std::string PegarNomeClasseDestino() const override { return "TnRuvDMFuncContratoPre"; }
  void ConfigurarTabela() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 protected:
  bool PrepararRepasse() override;

 private:
  void InstalarRegras();
  int Empresa() const;
  bool LeiauteS10() const;
  void ZerarContratoEMatricula();
  void DefinirContrato(int codigo);
  void MatriculaDoContrato();
  void ChecarInicioESocial();
};

}  // namespace corvane

namespace nRuvDMFuncContratoPreKiv_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContratoPreKiv_U
