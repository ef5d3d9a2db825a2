#include "nGravacaoIRRFCalculo_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kIncidenciaRendimentoMensal = 11;
constexpr int kIncidenciaRendimento13 = 12;

bool ForaDoImposto(int incidencia) { return incidencia == 0 || incidencia == 9; }
bool RetencaoDoImposto(int incidencia) { return incidencia >= 31 && incidencia <= 35; }
bool PensaoAlimenticia(int incidencia) { return incidencia >= 51 && incidencia <= 55; }
// Incomes (taxable, 11 to 19, and exempt, 70 to 79): a discount of the
// incidence lowers them. The deductions are discounts themselves.
bool Rendimento(int incidencia) { return incidencia < 30 || (incidencia >= 70 && incidencia <= 79); }
bool Desconto(int tipoEvento) { return tipoEvento == tpDesconto || tipoEvento == tpOutrosDescontos; }

}  // namespace

std::vector<TnDetalheIRRF> DetalhesIRRF(const TnDadosContrato& dados, const TnResultadoContrato& resultado,
                                        const std::map<int, int>& incidencias,
                                        const std::map<int, std::string>& cpfsBeneficiarios, bool decimo13) {
  std::map<std::pair<std::string, int>, TnDecimal> soma;
  int incidenciaPensao = 0;
  for (const TnItemCalculado& item : resultado.itens) {
    if (item.codigo >= kEventoLiquido || item.valor.EhZero()) continue;
    const auto it = incidencias.find(item.codigo);
    const int incidencia = it == incidencias.end() ? 0 : it->second;
    if (ForaDoImposto(incidencia) || RetencaoDoImposto(incidencia)) continue;
    if (PensaoAlimenticia(incidencia) && !resultado.pensoes.empty()) {
      incidenciaPensao = incidencia;  // detailed per beneficiary below
      continue;
    }
    const bool reduz = Rendimento(incidencia) && Desconto(item.tipoEvento);
    TnDecimal& valor = soma[{dados.cpf, incidencia}];
    valor = reduz ? valor - item.valor : valor + item.valor;
  }
  if (incidenciaPensao != 0)
    for (const TnPensaoCalculada& pensao : resultado.pensoes) {
      const auto cpf = cpfsBeneficiarios.find(pensao.beneficiario);
      if (cpf == cpfsBeneficiarios.end() || cpf->second.empty()) continue;
      TnDecimal& valor = soma[{cpf->second, incidenciaPensao}];
      valor = valor + pensao.valor;
    }
  if (resultado.impostos.deducaoDependenteIRRF.Sinal() > 0)
    for (const std::string& cpf : dados.cpfsDependentesIRRF) {
      TnDecimal& valor = soma[{cpf, decimo13 ? kIncidenciaRendimento13 : kIncidenciaRendimentoMensal}];
      valor = valor + resultado.impostos.deducaoDependenteIRRF;
    }
  std::vector<TnDetalheIRRF> linhas;
  for (const auto& [chave, valor] : soma)
    if (!chave.first.empty() && valor.Sinal() > 0) linhas.push_back({chave.first, chave.second, valor});
  return linhas;
}

TnGravacaoIRRFCalculo::TnGravacaoIRRFCalculo(TnDMConexao& conexao, const TnPeriodoFolha& periodo, int primeiro,
                                             int ultimo)
    : conexao_(conexao), periodo_(periodo), primeiro_(primeiro), ultimo_(ultimo) {
  auto eventos = conexao_.Abrir("SELECT CODIGOEVENTO, INCIDESOCIALIRRF FROM EVENTO WHERE INCIDESOCIALIRRF IS NOT NULL");
  for (eventos->First(); !eventos->Eof(); eventos->Next())
    incidencias_[eventos->Fields(0).ComoInteger()] = eventos->Fields(1).ComoInteger();
}

const std::map<int, std::string>& TnGravacaoIRRFCalculo::Beneficiarios(int contrato) {
  if (!beneficiariosLidos_) {
    beneficiariosLidos_ = true;
    auto benef = conexao_.Abrir(
        "SELECT CODIGOFUNCCONTR, CODIGOBENEF, CPFBENEF FROM PENSAOJUD WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR "
        "BETWEEN :CI AND :CF",
        {{"E", periodo_.empresa}, {"CI", primeiro_}, {"CF", ultimo_}});
    for (benef->First(); !benef->Eof(); benef->Next())
      if (!benef->Fields(2).EhNulo())
        beneficiarios_[benef->Fields(0).ComoInteger()][benef->Fields(1).ComoInteger()] = benef->Fields(2).ComoString();
  }
  return beneficiarios_[contrato];
}

void TnGravacaoIRRFCalculo::Gravar(const TnDadosContrato& dados, const TnResultadoContrato& resultado) {
  conexao_.Executar(
      "DELETE FROM CALCULOIRRF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C",
      {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"C", resultado.contrato}});
  static const std::map<int, std::string> kNenhum;
  const std::vector<TnDetalheIRRF> linhas =
      DetalhesIRRF(dados, resultado, incidencias_, resultado.pensoes.empty() ? kNenhum : Beneficiarios(resultado.contrato),
                   RegimeDoTipo(periodo_.tipoCalc) == TnRegimeCalculo::Decimo13);
  const TnData pagamento = dados.dataPgto.EhZero() ? periodo_.dataPgto : dados.dataPgto;
  for (const TnDetalheIRRF& linha : linhas)
    conexao_.Executar(
        "INSERT INTO CALCULOIRRF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, INDRRA, CPF, DATAPGTO, "
        "INCIDESOCIALIRRF, VALOR) VALUES (:E, :C, :P, 'N', :CPF, :DP, :IN, :V)",
        {{"E", periodo_.empresa}, {"C", resultado.contrato}, {"P", periodo_.periodo}, {"CPF", linha.cpf},
         {"DP", pagamento}, {"IN", linha.incidencia}, {"V", linha.valor}});
}

}  // namespace payroll
