#include "nCalculoRescisoes_U.h"

#include <set>
#include <stdexcept>

#include "nCalculoFolha_U.h"
#include "nCargaRescisao_U.h"
#include "nDadosRescisao_U.h"
#include "nRuvGerenteNotificacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"

namespace payroll {

using namespace fw;

namespace {

// A termination of the list as its row stands.
struct TnLinhaRescisao {
  int contrato = 0, tipoRescisao = 0, avisoPrevio = 0, periodo = 0;
  TnData dataRescisao, dataPagamento;
  std::string nome;
};

// The single company of the request (EnCalculoFolha otherwise).
int EmpresaDaRequisicao(const std::string& empresas) {
  std::vector<TnFaixa> faixas;
  try {
    faixas = LerIntervalo(empresas);
  } catch (const std::invalid_argument& e) {
    throw EnCalculoFolha(std::string("Cálculo: ") + e.what());
  }
  if (faixas.size() != 1 || (faixas[0].ate && !(*faixas[0].ate == faixas[0].de)))
    throw EnCalculoFolha(kMsgRescisoesSemEmpresa);
  return faixas[0].de.ComoInteger();
}

// The contracts the interval names one by one (ranges name none).
std::set<int> ContratosNomeados(const std::string& contratos) {
  std::set<int> nomeados;
  for (const TnFaixa& f : LerIntervalo(contratos))
    if (!f.ate || *f.ate == f.de) nomeados.insert(f.de.ComoInteger());
  return nomeados;
}

std::vector<TnLinhaRescisao> LerRescisoes(TnDMConexao& conexao, int empresa, const std::string& contratos,
                                          int sequencia) {
  // FilterInterval accepts integer codes only: the text it builds carries no
  // outside input but digits.
  auto ds = conexao.Abrir(
      "SELECT R.CODIGOFUNCCONTR, R.TIPORESCISAO, R.AVISOPREVIO, R.CODIGOPERCALCULO, R.DATARESC, R.DATAPGTORESC, "
      "P.NOMEFUNC FROM RESCISAO R JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
      "F.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR LEFT JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
      "WHERE R.CODIGOEMPRESA = :E AND R.COMPLEMENTAR = :S" +
          FilterInterval("R.CODIGOFUNCCONTR", contratos, true, kInclusaoInteiro, conexao.PegarTipoCon()) +
          " ORDER BY R.CODIGOFUNCCONTR",
      {{"E", empresa}, {"S", sequencia}});
  std::vector<TnLinhaRescisao> linhas;
  for (ds->First(); !ds->Eof(); ds->Next())
    linhas.push_back({ds->Valor(0).ComoInteger(), InteiroOuZero(ds->Valor(1)), InteiroOuZero(ds->Valor(2)),
                      InteiroOuZero(ds->Valor(3)), DataOuVazia(ds->Valor(4)), DataOuVazia(ds->Valor(5)),
                      ds->Valor(6).EhNulo() ? std::string() : ds->Valor(6).ComoString()});
  return linhas;
}

bool TipoConfere(int codigoTipoCalc, int tipoPedido, int tipoLinha) {
  if (tipoPedido > 0 && tipoLinha != tipoPedido) return false;
  const bool normal = tipoLinha == kTipoRescisaoNormal;
  return codigoTipoCalc == static_cast<int>(TnTipoCalculoFolha::tcRescisao) ? normal : !normal;
}

TnRescisaoCalculada Nova(int empresa, int contrato, int sequencia) {
  TnRescisaoCalculada c;
  c.empresa = empresa;
  c.contrato = contrato;
  c.sequencia = sequencia;
  return c;
}

std::string Funcionario(int contrato, const std::string& nome) {
  return "Funcionário " + std::to_string(contrato) + (nome.empty() ? std::string() : " " + nome);
}

}  // namespace

bool EhTipoCalculoRescisao(int codigoTipoCalc) {
  return codigoTipoCalc == static_cast<int>(TnTipoCalculoFolha::tcRescisao) ||
         codigoTipoCalc == static_cast<int>(TnTipoCalculoFolha::tcRescisaoComplementar);
}

void CalcularListaRescisoes(TnDMConexao& conexao, const TnRequisicaoCalculo& r, TnIntegrando integrando,
                            TnAviso& avisos, TnRuvGerenteNotificacao& notificacoes,
                            std::vector<TnRescisaoCalculada>& calculadas) {
  calculadas.clear();
  if (!EhTipoCalculoRescisao(r.CodigoTipoCalc))
    throw EnCalculoFolha("Tipo de cálculo " + std::to_string(r.CodigoTipoCalc) + " não é de rescisão.");
  if (integrando != TnIntegrando::inRecibo && integrando != TnIntegrando::inRescisaoPeloAviso)
    throw EnCalculoFolha("Integração " + std::to_string(static_cast<int>(integrando)) +
                         " não calcula rescisões.");
  const int empresa = EmpresaDaRequisicao(r.Empresas);
  if (r.Contratos.find_first_not_of(' ') == std::string::npos) throw EnCalculoFolha(kMsgRescisoesSemContratos);
  std::set<int> faltando;
  try {
    faltando = ContratosNomeados(r.Contratos);
  } catch (const std::invalid_argument& e) {
    throw EnCalculoFolha(std::string("Cálculo: ") + e.what());
  }
  const int sequencia = r.Complementar > 0 ? r.Complementar : 1;
  const bool simulacao = integrando == TnIntegrando::inRescisaoPeloAviso;
  std::vector<std::string> falhas;
  auto falhar = [&](TnRescisaoCalculada& c, const std::string& nome, const std::string& motivo) {
    c.motivo = motivo;
    const std::string texto = Funcionario(c.contrato, nome) + ": " + motivo;
    avisos.AddErro(texto, std::to_string(empresa), std::to_string(c.contrato));
    notificacoes.Adicionar(empresa, c.contrato, texto);
    falhas.push_back(texto);
  };
  for (const TnLinhaRescisao& linha : LerRescisoes(conexao, empresa, r.Contratos, sequencia)) {
    faltando.erase(linha.contrato);
    TnRescisaoCalculada c = Nova(empresa, linha.contrato, sequencia);
    if (!TipoConfere(r.CodigoTipoCalc, r.TipoRescisao, linha.tipoRescisao)) {
      falhar(c, linha.nome, kMsgRescisaoOutroTipo);
      calculadas.push_back(std::move(c));
      continue;
    }
    // As the termination module calculates one: a complementary termination
    // is calculated in the month of its payment.
    const TnData data = linha.tipoRescisao == kTipoRescisaoNormal ? linha.dataRescisao : linha.dataPagamento;
    TDadosRescisao dados;
    dados.Configurar(empresa, linha.contrato, linha.avisoPrevio, linha.periodo, linha.tipoRescisao, data, false);
    dados.ConfigurarSequencia(sequencia);
    dados.integrando = integrando;
    dados.memoria = r.GerarMemoriaCalculo;
    dados.simulado = r.Simulado;
    TnAviso proprios;
    bool calculou = false;
    try {
      calculou = dados.CriarCalculo();
      if (!calculou) proprios.AddErro(kMsgRescisaoNaoEncontrada);
    } catch (const std::exception& e) {
      proprios.AddErro(e.what());
    }
    if (calculou) {
      // The simulation's results are thrown away with its transaction: no
      // monthly calculation goes with them.
      if (simulacao) dados.SetCalculoNormal(nullptr);
      calculou = dados.CalcularRescisao(&proprios);
    }
    for (const TnItemAviso& item : proprios.Itens()) {
      if (item.tipo == TnTipoAviso::Erro) continue;
      avisos.AddAviso(item.texto, std::to_string(empresa), std::to_string(linha.contrato));
      notificacoes.Adicionar(empresa, linha.contrato, item.texto);
    }
    if (!calculou) {
      std::string motivo;
      for (const TnItemAviso& item : proprios.Itens())
        if (item.tipo == TnTipoAviso::Erro) motivo += (motivo.empty() ? "" : " ") + item.texto;
      falhar(c, linha.nome, motivo.empty() ? std::string(kMsgRescisaoNaoEncontrada) : motivo);
    } else {
      c.calculou = true;
      c.resultado = std::make_shared<const TnResultadoRescisao>(*dados.Resultado());
      c.temCalculoMensal = dados.CalculoNormal() != nullptr;
    }
    calculadas.push_back(std::move(c));
  }
  for (int contrato : faltando) {
    TnRescisaoCalculada c = Nova(empresa, contrato, sequencia);
    falhar(c, {}, kMsgRescisaoNaoEncontrada);
    calculadas.push_back(std::move(c));
  }
  if (!falhas.empty()) {
    std::string texto = kMsgRescisoesNaoCalculadas;
    for (const std::string& f : falhas) texto += "\r\n" + f;
    throw EnCalculoFolha(texto);
  }
}

}  // namespace payroll
