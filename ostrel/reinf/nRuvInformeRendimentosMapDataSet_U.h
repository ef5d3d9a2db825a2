#pragma once
// The layouts of the income statements' datasets and their field maps: a
// header (paying source and beneficiary with their inscriptions, the base
// year, the complementary text, the issue date and the responsible
// accountant) and a value row (month, retention code, income and tax
// withheld of a paying inscription and beneficiary). The maps are bound by
// column name once per dataset (fw::MapaDoDataSet); a column the dataset
// lacks leaves its reference empty.
#include <array>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nMapaCampos_U.h"

namespace ostrel {

struct TMapCabecalho {
  fw::TnField* CODIGOEMPRESA = nullptr;
  fw::TnField* ANO_BASE = nullptr;
  fw::TnField* FONTE_NOME = nullptr;
  fw::TnField* FONTE_CNPJ = nullptr;
  fw::TnField* BENEF_NOME = nullptr;
  fw::TnField* BENEF_CNPJ = nullptr;
  fw::TnField* TEXTO_COMPLEMENTAR = nullptr;
  fw::TnField* DATA_EMISSAO = nullptr;
  fw::TnField* RESP_NOME = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TMapCabecalho, CODIGOEMPRESA), FW_CAMPO_MAPEADO(TMapCabecalho, ANO_BASE),
                      FW_CAMPO_MAPEADO(TMapCabecalho, FONTE_NOME),    FW_CAMPO_MAPEADO(TMapCabecalho, FONTE_CNPJ),
                      FW_CAMPO_MAPEADO(TMapCabecalho, BENEF_NOME),    FW_CAMPO_MAPEADO(TMapCabecalho, BENEF_CNPJ),
                      FW_CAMPO_MAPEADO(TMapCabecalho, TEXTO_COMPLEMENTAR),
                      FW_CAMPO_MAPEADO(TMapCabecalho, DATA_EMISSAO),  FW_CAMPO_MAPEADO(TMapCabecalho, RESP_NOME)};
  }
};

struct TMapValores {
  fw::TnField* CODIGOEMPRESA = nullptr;
  fw::TnField* ANO_BASE = nullptr;
  fw::TnField* FONTE_CNPJ = nullptr;
  fw::TnField* BENEF_CNPJ = nullptr;
  fw::TnField* MES = nullptr;
  fw::TnField* DESCRICAO_MES = nullptr;
  fw::TnField* CODIGO_RETENCAO = nullptr;
  fw::TnField* DESCRICAO_RETENCAO = nullptr;
  fw::TnField* VALOR_RENDIMENTO = nullptr;
  fw::TnField* VALOR_RETIDO = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TMapValores, CODIGOEMPRESA),   FW_CAMPO_MAPEADO(TMapValores, ANO_BASE),
                      FW_CAMPO_MAPEADO(TMapValores, FONTE_CNPJ),      FW_CAMPO_MAPEADO(TMapValores, BENEF_CNPJ),
                      FW_CAMPO_MAPEADO(TMapValores, MES),             FW_CAMPO_MAPEADO(TMapValores, DESCRICAO_MES),
                      FW_CAMPO_MAPEADO(TMapValores, CODIGO_RETENCAO), FW_CAMPO_MAPEADO(TMapValores, DESCRICAO_RETENCAO),
                      FW_CAMPO_MAPEADO(TMapValores, VALOR_RENDIMENTO), FW_CAMPO_MAPEADO(TMapValores, VALOR_RETIDO)};
  }
};

// The dataset's map, made and bound on the first call.
template <class M>
M& PegarMapa(fw::TnClientDataSet& ds) {
  return fw::MapaDoDataSet<M>(ds);
}

// The header and value columns (with their labels and formats) added to an
// empty dataset, which is then created.
void CriarLayoutCabecalhoInforme(fw::TnClientDataSet& ds);
void CriarLayoutValoresInforme(fw::TnClientDataSet& ds);

}  // namespace ostrel
