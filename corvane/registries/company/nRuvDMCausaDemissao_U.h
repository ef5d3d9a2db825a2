#pragma once
// Dismissal causes (CAUSADEMISSAO): which amounts a termination pays by
// length of service, the FGTS fine rates, the eSocial termination motive and
// how the termination is reported in SEFIP, RAIS, CAGED and Homolognet.
// Causes of the motives 11, 12, 13, 34, 36 and 99 are the system's: changed
// only by an import, never deleted.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCausaDoSistema = "Causa Demissão, não pode sofrer alteração. Especifica do Sistema!";
inline constexpr const char* kMsgExcluirCausaDoSistema = "A causa não poderá ser excluída. Especifica do Sistema!";
inline constexpr const char* kMsgTipoAfastCaged = "Tipo de Afastamento Caged Inválido!";
inline constexpr const char* kMsgTipoAfastRais = "Tipo de Afastamento Rais Inválido!";
inline constexpr const char* kMsgTipoAfastSefip = "Tipo de Afastamento Sefip Inválido!";

bool EhCausaDoSistema(int codigoMotivoDeslig);

class TnRuvDMCausaDemissao : public fw::TnDMClientDataSet {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetBeforeDelete() override;

 private:
  void MarcarAlteracao();
  bool EhDoSistema() const;
  void ChecarTiposAfastamento();
};

class TnRuvDCCausaDemissao : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMCausaDemissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMCausaDemissao_U
