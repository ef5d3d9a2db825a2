#include "nGravacaoIRRFCalculo_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nTraducaoSQL_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"

namespace payroll {

using namespace fw;

namespace {

bool ForaDoImposto(int incidencia) { return incidencia == 0 || incidencia == 9; }
bool RetencaoDoImposto(int incidencia) { return incidencia >= 31 && incidencia <= 35; }
bool PensaoAlimenticia(int incidencia) { return incidencia >= 51 && incidencia <= 55; }
// Incomes (taxable, 11 to 19, and exempt, 70 to 79): a discount of the
// incidence lowers them. The deductions are discounts themselves.
bool Rendimento(int incidencia) { return incidencia < 30 || (incidencia >= 70 && incidencia <= 79); }
bool Desconto(int tipoEvento) { return tipoEvento == tpDesconto || tipoEvento == tpOutrosDescontos; }

// A monthly (or 13th salary) result: its dependants counted in its income.
TnOrigemDetalhesIRRF OrigemMensal(const TnDadosContrato& dados, const TnResultadoContrato& resultado, bool decimo13) {
  TnOrigemDetalhesIRRF origem;
  origem.contrato = resultado.contrato;
  origem.cpf = dados.cpf;
  origem.itens = &resultado.itens;
  origem.pensoes = &resultado.pensoes;
  origem.cpfsDependentes = &dados.cpfsDependentesIRRF;
  origem.deducoesDependente = {
      {decimo13 ? kIncidenciaIRRF13 : kIncidenciaIRRFMensal, resultado.impostos.deducaoDependenteIRRF}};
  return origem;
}

}  // namespace

std::vector<TnDetalheIRRF> DetalhesIRRF(const TnOrigemDetalhesIRRF& origem, const std::map<int, int>& incidencias,
                                        const std::map<int, std::string>& cpfsBeneficiarios) {
  std::map<std::pair<std::string, int>, TnDecimal> soma;
  const bool porBeneficiario = origem.pensoes && !origem.pensoes->empty();
  int incidenciaPensao = 0;
  if (origem.itens)
    for (const TnItemCalculado& item : *origem.itens) {
      if (item.codigo >= kEventoLiquido || item.valor.EhZero()) continue;
      const auto it = incidencias.find(item.codigo);
      const int incidencia = it == incidencias.end() ? 0 : it->second;
      if (ForaDoImposto(incidencia) || (RetencaoDoImposto(incidencia) && !origem.comRetencao)) continue;
      if (PensaoAlimenticia(incidencia) && porBeneficiario) {
        incidenciaPensao = incidencia;  // detailed per beneficiary below
        continue;
      }
      const bool reduz = Rendimento(incidencia) && Desconto(item.tipoEvento);
      TnDecimal& valor = soma[{origem.cpf, incidencia}];
      valor = reduz ? valor - item.valor : valor + item.valor;
    }
  if (incidenciaPensao != 0)
    for (const TnPensaoCalculada& pensao : *origem.pensoes) {
      const auto cpf = cpfsBeneficiarios.find(pensao.beneficiario);
      if (cpf == cpfsBeneficiarios.end() || cpf->second.empty()) continue;
      TnDecimal& valor = soma[{cpf->second, incidenciaPensao}];
      valor = valor + pensao.valor;
    }
  if (origem.cpfsDependentes)
    for (const auto& [incidencia, deducao] : origem.deducoesDependente) {
      if (deducao.Sinal() <= 0) continue;
      for (const std::string& cpf : *origem.cpfsDependentes) {
        TnDecimal& valor = soma[{cpf, incidencia}];
        valor = valor + deducao;
      }
    }
  std::vector<TnDetalheIRRF> linhas;
  for (const auto& [chave, valor] : soma)
    if (!chave.first.empty() && valor.Sinal() > 0) linhas.push_back({chave.first, chave.second, valor});
  return linhas;
}

std::vector<TnDetalheIRRF> DetalhesIRRF(const TnDadosContrato& dados, const TnResultadoContrato& resultado,
                                        const std::map<int, int>& incidencias,
                                        const std::map<int, std::string>& cpfsBeneficiarios, bool decimo13) {
  return DetalhesIRRF(OrigemMensal(dados, resultado, decimo13), incidencias, cpfsBeneficiarios);
}

TnGravacaoDetalhesIRRF::TnGravacaoDetalhesIRRF(TnDMConexao& conexao, int empresa, int primeiro, int ultimo)
    : conexao_(conexao), empresa_(empresa), primeiro_(primeiro), ultimo_(ultimo) {
  // The newest version of an item gives its incidence.
  auto eventos = conexao_.Abrir(
      "SELECT CODIGOEVENTO, INCIDESOCIALIRRF FROM EVENTO WHERE INCIDESOCIALIRRF IS NOT NULL ORDER BY CODIGOEVENTO, "
      "DATAINICIAL");
  for (eventos->First(); !eventos->Eof(); eventos->Next())
    incidencias_[eventos->Fields(0).ComoInteger()] = eventos->Fields(1).ComoInteger();
}

const std::map<int, std::string>& TnGravacaoDetalhesIRRF::Beneficiarios(int contrato) {
  if (!beneficiariosLidos_) {
    beneficiariosLidos_ = true;
    auto benef = conexao_.Abrir(
        "SELECT CODIGOFUNCCONTR, CODIGOBENEF, CPFBENEF FROM PENSAOJUD WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR "
        "BETWEEN :CI AND :CF",
        {{"E", empresa_}, {"CI", primeiro_}, {"CF", ultimo_}});
    for (benef->First(); !benef->Eof(); benef->Next())
      if (!benef->Fields(2).EhNulo())
        beneficiarios_[benef->Fields(0).ComoInteger()][benef->Fields(1).ComoInteger()] = benef->Fields(2).ComoString();
  }
  return beneficiarios_[contrato];
}

std::vector<TnDetalheIRRF> TnGravacaoDetalhesIRRF::Detalhes(const TnOrigemDetalhesIRRF& origem) {
  static const std::map<int, std::string> kNenhum;
  const bool comPensoes = origem.pensoes && !origem.pensoes->empty();
  return DetalhesIRRF(origem, incidencias_, comPensoes ? Beneficiarios(origem.contrato) : kNenhum);
}

void TnGravacaoDetalhesIRRF::Gravar(const char* tabela, const TnParametros& chave, TnData pagamento,
                                    const TnOrigemDetalhesIRRF& origem) {
  std::string onde, colunas, valores;
  bool comIndicador = false;  // the key names INDRRA itself
  for (const TnParametro& p : chave.Nomeados()) {
    if (p.nome == "INDRRA") comIndicador = true;
    onde += (onde.empty() ? "" : " AND ") + p.nome + " = :" + p.nome;
    colunas += p.nome + ", ";
    valores += ":" + p.nome + ", ";
  }
  conexao_.Executar(std::string("DELETE FROM ") + tabela + " WHERE " + onde, chave);
  const std::vector<TnDetalheIRRF> linhas = Detalhes(origem);
  const std::string insercao = std::string("INSERT INTO ") + tabela + " (" + colunas +
                               (comIndicador ? "" : "INDRRA, ") + "CPF, DATAPGTO, INCIDESOCIALIRRF, VALOR) VALUES (" +
                               valores + (comIndicador ? "" : "'N', ") + ":IRRFCPF, :IRRFDP, :IRRFIN, :IRRFV)";
  for (const TnDetalheIRRF& linha : linhas) {
    TnParametros p = chave;
    p.Adicionar("IRRFCPF", linha.cpf);
    p.Adicionar("IRRFDP", pagamento);
    p.Adicionar("IRRFIN", linha.incidencia);
    p.Adicionar("IRRFV", linha.valor);
    conexao_.Executar(insercao, p);
  }
}

TnGravacaoIRRFCalculo::TnGravacaoIRRFCalculo(TnDMConexao& conexao, const TnPeriodoFolha& periodo, int primeiro,
                                             int ultimo)
    : conexao_(conexao),
      gravacao_(conexao, periodo.empresa, primeiro, ultimo),
      periodo_(periodo),
      linhas_(conexao, "CALCULOIRRF",
              {"CODIGOEMPRESA", "CODIGOPERCALCULO", "CODIGOFUNCCONTR", "INDRRA", "CPF", "DATAPGTO", "INCIDESOCIALIRRF",
               "VALOR"}) {
  auto ds = conexao_.Abrir(
      "SELECT DISTINCT CODIGOFUNCCONTR FROM CALCULOIRRF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
      "CODIGOFUNCCONTR BETWEEN :CI AND :CF",
      {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"CI", primeiro}, {"CF", ultimo}});
  for (ds->First(); !ds->Eof(); ds->Next()) comLinhas_.insert(ds->Fields(0).ComoInteger());
}

void TnGravacaoIRRFCalculo::Gravar(const TnDadosContrato& dados, const TnResultadoContrato& resultado) {
  const TnOrigemDetalhesIRRF origem =
      OrigemMensal(dados, resultado, RegimeDoTipo(periodo_.tipoCalc) == TnRegimeCalculo::Decimo13);
  const TnData pagamento = dados.dataPgto.EhZero() ? periodo_.dataPgto : dados.dataPgto;
  if (comLinhas_.count(resultado.contrato)) aExcluir_.push_back(resultado.contrato);
  for (const TnDetalheIRRF& linha : gravacao_.Detalhes(origem))
    linhas_.Acrescentar({periodo_.empresa, periodo_.periodo, resultado.contrato, std::string("N"), linha.cpf, pagamento,
                         linha.incidencia, linha.valor});
  comLinhas_.insert(resultado.contrato);  // a second writing replaces these rows
}

// The old rows of the contracts waiting go. On PostgreSQL a statement names
// up to 500 contracts: one per contract would scan the whole period where
// the planner's statistics still think the table empty. Firebird's
// optimizer takes the key for one contract but filters a long list over
// the period, so there each contract has its own.
void TnGravacaoIRRFCalculo::ExcluirAnteriores() {
  const std::size_t kContratosPorExclusao = conexao_.PegarTipoCon() == kTipoConPostgreSQL ? 500 : 1;
  for (std::size_t inicio = 0; inicio < aExcluir_.size(); inicio += kContratosPorExclusao) {
    const std::size_t fim = std::min(aExcluir_.size(), inicio + kContratosPorExclusao);
    std::string lista;
    TnParametros p{{"E", periodo_.empresa}, {"P", periodo_.periodo}};
    for (std::size_t i = inicio; i < fim; ++i) {
      const std::string nome = "C" + std::to_string(i - inicio);
      lista += (lista.empty() ? ":" : ", :") + nome;
      p.Adicionar(nome, aExcluir_[i]);
    }
    conexao_.Executar(
        "DELETE FROM CALCULOIRRF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR " +
            (fim - inicio == 1 ? "= " + lista : "IN (" + lista + ")"),
        p);
  }
  aExcluir_.clear();
}

std::int64_t TnGravacaoIRRFCalculo::Concluir() {
  ExcluirAnteriores();
  return linhas_.Gravar();
}

void TnGravacaoIRRFCalculo::Descartar() {
  aExcluir_.clear();
  linhas_.Descartar();
}

}  // namespace payroll
