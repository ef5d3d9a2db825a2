#pragma once
// The persons responsible for the environmental records of a risk factor of
// a technical report (LAUDOMEDICOSSTRESPONSAVEL), told only when they differ
// from the SST configuration's technical responsibles: a sequence (the next
// free one of the factor row) and either a worker's contract (RESPONSAVEL 1)
// or a third party (2), each once per factor row. The third party's CPF must
// be valid and, but for the absence of harmful agents (09.01.001), the
// person's council must be of a kind the S-2240 takes.
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgResponsavelNulo = "O campo 'Responsável' não pode ser Nulo.";
inline constexpr const char* kMsgTerceiroCPFInvalido = "O terceiro selecionado possui CPF inválido. Revise!";
inline constexpr const char* kMsgResponsavelRepetido =
    "Já existe um registro com o mesmo código do contrato do funcionário/terceiro. Verifique.";
inline constexpr const char* kMsgTipoConselhoInvalido = "Tipo de conselho profissional inválido, verifique.";
// The notice at the top of the list: three lines joined by CR LF.
inline constexpr const char* kAvisoResponsavelLaudo =
    "ATENÇÃO! \r\nInformar somente se o responsável for diferente do preenchido na tela:\r\n"
    "\"Configuração do SST - Responsáveis Técnicos\".";

class TnRuvDMLaudoMedicoSSTResponsavel : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetNewRecord() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  void ChecarCPFTerceiro();
  void ChecarPessoaRepetida();
  void ChecarTipoConselho();
};

}  // namespace corvane

namespace nRuvDMLaudoMedicoSSTResponsavel_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMLaudoMedicoSSTResponsavel_U
