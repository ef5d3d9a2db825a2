#pragma once
// The eSocial layer's checks of single fields of a row before it is saved;
// each raises a field error (EnField) on the field it checks.
#include "platform/framework/datasets/nCampoDataSet_U.h"

namespace bookkeeping {

inline constexpr const char* kMsgModalidadeAprendizObrigatoria =
    "Informe a Modalidade de Contratação do aprendiz: Contratação Direta ou Contratação Indireta.";
inline constexpr const char* kMsgEntidadeQualificadoraInvalida =
    "Informe um CNPJ válido para a Entidade Qualificadora do aprendiz contratado diretamente.";
inline constexpr const char* kMsgRacaCorInvalida = "Valor inválido para Raça/Cor!";
inline constexpr const char* kMsgRacaCorNaoInformada =
    "A Raça/Cor \"Não Informado\" não é aceita pelo eSocial a partir do leiaute simplificado. Revise.";
inline constexpr const char* kMsgNomeSocialComNumeros = "O Nome Social não pode conter números.";
inline constexpr const char* kMsgNomeSocialLongo = "O Nome Social pode ter no máximo 70 caracteres.";

class TneSocialUtilValidarCampo {
 public:
  // The apprentice's contracting modality, from the layout S-1.2 on: an
  // apprentice (CATEGESOCIAL 103) is hired directly (1), with the qualifying
  // entity's CNPJ (CNPJENTQUAL), or indirectly (2). The other fields are read
  // from the field's row.
  static void CampoModalidadeContratacao(int codigoEmpresa, const fw::TnField& indAprend);
  // The race or colour, kept in the RAIS codes (1 Indígena, 2 Branca,
  // 4 Preta, 6 Amarela, 8 Parda, 9 Não Informado): another code is refused,
  // and "Não Informado" too once the company is on the simplified layout
  // (S-1.0 on), which has no code for it. Empty passes: whether it is
  // required is the field's rule.
  static void CampoRacaCor(int codigoEmpresa, const fw::TnField& racaCor);
  // The social name as the layout takes it (nmSoc): no digits, at most 70
  // characters. Empty passes.
  static void CampoNomeSocial(const fw::TnField& nomeSocial);
};

}  // namespace bookkeeping
