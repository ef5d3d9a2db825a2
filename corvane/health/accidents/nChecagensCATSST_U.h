#pragma once
// The checks of a work-accident communication (FUNCCATSST) before it is
// saved, in their order, each failure an EnField on its field: the death
// flags normalised, only the accident's last sequence edited, sequence and
// type matched, the CAT date and the accident date within the admission and
// the company's SST phase, the death date, a place abroad in a foreign
// state, the last day worked and the attendance date. Reads the module's
// current row, FUNCCATSST (the accident's sequences and initial CAT),
// FUNCCONTRATO (admission), ESTADO and the company's eSocial phase.
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgCATEditarSequenciaSuperior =
    "Não é possível editar cadastro com sequências/reaberturas superiores.";
inline constexpr const char* kMsgCATExcluirSequenciaSuperior =
    "Não é possível excluir a CAT com sequências/reaberturas superiores.";
inline constexpr const char* kMsgCATSequencia1 = "Para a sequência 1, utilize o tipo da CAT 1.";
inline constexpr const char* kMsgCATSequenciaOutra = "Para a sequência diferente de 1, utilize o tipo da CAT 2 ou 3.";
inline constexpr const char* kMsgCATDataInvalida = "Data CAT inválida para envio eSocial/SST, verifique.";
inline constexpr const char* kMsgCATDataAcidenteInvalida = "Data acidente inválida para envio CAT eSocial/SST, verifique.";
inline constexpr const char* kMsgCATDataObito =
    "A data de óbito informada deve estar entre a data da CAT e a data atual.";
inline constexpr const char* kMsgCATEstadoExterior = "Para acidentes ocorridos no exterior, informe um estado estrangeiro.";
inline constexpr const char* kMsgCATUltimoDiaAcidente =
    "A data do último dia trabalhado deve ser igual ou inferior à data do acidente. Revise!";
inline constexpr const char* kMsgCATUltimoDiaReabertura =
    "Para CAT de reabertura a data do último dia trabalhado deve ser posterior à data informada na CAT original. "
    "Revise!";
inline constexpr const char* kMsgCATUltimoDiaHoje =
    "A data do último dia trabalhado não pode ser maior que a data atual. Revise!";
inline constexpr const char* kMsgCATUltimoDiaObito =
    "A data do último dia trabalhado não pode ser maior que a data do óbito. Revise!";
inline constexpr const char* kMsgCATDataAtendimento =
    "A data de atendimento deve estar entre a data do acidente e a data atual. Revise!";

class TnChecagensCATSST {
 public:
  explicit TnChecagensCATSST(fw::TnDMClientDataSet& modulo) : dm_(modulo) {}

  // Every check in order (the module's ValidarDado, after the base's).
  void ValidarLinha();
  // The row is its accident's last communication (a row without a CAT date
  // counts as sequence 1 of 1).
  bool EhUltimaSequencia() const;

 private:
  fw::TnClientDataSet& Ds() const { return dm_.nClientDataSet(); }
  int Inteiro(const char* campo) const;
  bool Vazio(const char* campo) const;
  fw::TnData Data(const char* campo) const;

  void NormalizarObito();
  void ChecarUltimaSequencia();
  void ChecarSequenciaETipo();
  void ChecarDataCAT();
  void ChecarDataAcidente();
  void ChecarDataObito();
  void ChecarEstadoExterior();
  void ChecarUltimoDiaTrabalhado();
  void ChecarDataAtendimento();
  bool AdmitidoEFaseamento(const fw::TnData& data) const;

  fw::TnDMClientDataSet& dm_;
};

}  // namespace corvane
