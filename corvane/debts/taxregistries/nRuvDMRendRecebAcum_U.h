#pragma once
// Income a worker received accumulated for earlier years (RRA), as the
// annual income statement of those years reports it: the entry with the
// lawsuit, the lawyer or firm paid and the serious-illness mark; its
// monthly amounts and its alimony beneficiaries open under it.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

// TIPOINSCRADV.
inline constexpr int kTipoInscrAdvCPF = 1, kTipoInscrAdvCNPJ = 2;

class TnRuvDMRendRecebAcum : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  int TipoInscricao() const;
  void AjustarMascaraInscricao();
  void ReformatarInscricao();
  void ChecarInscricao();
  void AvisarDetalhes();

  int tipoMascara_ = 0;  // the type the number's mask was last set for; 0 none
};

class TnRuvDCRendRecebAcum : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMRendRecebAcum_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMRendRecebAcum_U
