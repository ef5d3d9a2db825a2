/*
 * Defines the columns of the header and value datasets as two tables and creates a dataset from
 * either one. The column names are the contract with the rest: the field maps bind by them, the
 * queries use them as aliases and the printed page reads them.
 */
#include "nRuvInformeRendimentosMapDataSet_U.h"

#include "nColunasGradeReinf_U.h"

namespace ostrel {

using namespace fw;

namespace {

using TnColunaInforme = TnColunaGradeReinf;

constexpr TnDefTipo kInteiroInforme{TnTipoCampo::Integer};
constexpr TnDefTipo kValorInforme{TnTipoCampo::FMTBCD, 0, 18, 2};
// The longest retention description (8045) passes 100 characters.
constexpr int kTamanhoDescricaoRetencao = 150;
constexpr TnDefTipo TextoInforme(int tamanho) { return {TnTipoCampo::String, tamanho}; }

// The names match the members of TMapCabecalho one for one; a column renamed here alone would
// leave its reference empty. TEXTO_COMPLEMENTAR and DATA_EMISSAO are not in the header queries'
// select lists; the run's parameters carry both.
const TnColunaInforme kColunasCabecalhoInforme[] = {
    {"CODIGOEMPRESA", kInteiroInforme, "Empresa"},
    {"ANO_BASE", kInteiroInforme, "Ano Base"},
    {"FONTE_NOME", TextoInforme(100), "Fonte Pagadora"},
    {"FONTE_CNPJ", TextoInforme(20), "CNPJ Fonte Pagadora"},
    {"BENEF_NOME", TextoInforme(100), "Beneficiário"},
    {"BENEF_CNPJ", TextoInforme(20), "CNPJ Beneficiário"},
    {"TEXTO_COMPLEMENTAR", {TnTipoCampo::Memo}, "Texto Complementar"},
    {"DATA_EMISSAO", {TnTipoCampo::Date}, "Data de Emissão"},
    {"RESP_NOME", TextoInforme(100), "Responsável"},
};

// The names match the members of TMapValores in the same way. The value queries select the month
// and the retention code but neither of the two descriptions.
const TnColunaInforme kColunasValoresInforme[] = {
    {"CODIGOEMPRESA", kInteiroInforme, "Empresa"},
    {"ANO_BASE", kInteiroInforme, "Ano Base"},
    {"FONTE_CNPJ", TextoInforme(20), "CNPJ Fonte Pagadora"},
    {"BENEF_CNPJ", TextoInforme(20), "CNPJ Beneficiário"},
    {"MES", kInteiroInforme, "Mês"},
    {"DESCRICAO_MES", TextoInforme(20), "Descrição do Mês"},
    {"CODIGO_RETENCAO", kInteiroInforme, "Código Retenção"},
    {"DESCRICAO_RETENCAO", TextoInforme(kTamanhoDescricaoRetencao), "Descrição da Retenção"},
    {"VALOR_RENDIMENTO", kValorInforme, "Rendimento", "#,##0.00"},
    {"VALOR_RETIDO", kValorInforme, "Valor Retido", "#,##0.00"},
};

// N is deduced from the array, so a row added to a table needs no count updated. The columns must
// be added before CreateDataSet, which builds the dataset from them.
template <std::size_t N>
void CriarLayoutInforme(TnClientDataSet& ds, const TnColunaInforme (&colunas)[N]) {
  AdicionarColunasGradeReinf(ds, colunas);
  ds.CreateDataSet();
}

}  // namespace

void CriarLayoutCabecalhoInforme(TnClientDataSet& ds) { CriarLayoutInforme(ds, kColunasCabecalhoInforme); }
void CriarLayoutValoresInforme(TnClientDataSet& ds) { CriarLayoutInforme(ds, kColunasValoresInforme); }

}  // namespace ostrel
