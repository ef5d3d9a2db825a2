#pragma once
// What a company needs to pay a third party (TERCEIROBANCO): monthly
// calculation, exposure to harmful agents, the payment mode with its bank
// account, and an eSocial registration already sent by other software; and
// the INSS and IRRF bases and amounts other contracts already produced for a
// third party in a competence (TERCOUTCONTRBC).
#include "nRuvDMDaEmpresa_U.h"

namespace corvane {

inline constexpr int kModoPgtoDinheiro = 1;
inline constexpr int kModoPgtoBancario = 3;
inline constexpr const char* kMsgCodigoBancoInvalido = "Código do Banco Inválido!";
inline constexpr const char* kMsgExcluirTerceiroBanco =
    "Atenção, todos os dados deste Terceiro nesta Empresa serão \"Excluídos\"!";

class TnRuvDMTerceiroBanco : public TnDMDaEmpresa {
 public:
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;

 private:
  void ContaSoNoPagamentoBancario();
};

class TnRuvDCTerceiroBanco : public TnDMConsultaDaEmpresa {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

class TnRuvDMTercOutContrBC : public fw::TnDMClientDataSet {
 public:
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
};

class TnRuvDCTercOutContrBC : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMTerceiroBanco_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTerceiroBanco_U
