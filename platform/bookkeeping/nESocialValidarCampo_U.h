#pragma once
// The eSocial layer's checks of single fields of a row before it is saved;
// each raises a field error (EnField) on the field it checks.
#include "platform/framework/datasets/nCampoDataSet_U.h"

namespace bookkeeping {

inline constexpr const char* kMsgModalidadeAprendizObrigatoria =
    "Informe a Modalidade de Contratação do aprendiz: Contratação Direta ou Contratação Indireta.";
inline constexpr const char* kMsgEntidadeQualificadoraInvalida =
    "Informe um CNPJ válido para a Entidade Qualificadora do aprendiz contratado diretamente.";

class TneSocialUtilValidarCampo {
 public:
  // The apprentice's contracting modality, from the layout S-1.2 on: an
  // apprentice (CATEGESOCIAL 103) is hired directly (1), with the qualifying
  // entity's CNPJ (CNPJENTQUAL), or indirectly (2). The other fields are read
  // from the field's row.
  static void CampoModalidadeContratacao(int codigoEmpresa, const fw::TnField& indAprend);
};

}  // namespace bookkeeping
