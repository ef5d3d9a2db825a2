#include "nGeracaoDebitoTela_U.h"

#include <cstdio>
#include <exception>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/rules/nControleUsuario_U.h"
#include "platform/payroll/debts/nRuvDPGerarDebito_U.h"
#include "platform/report/nDMPowerParam_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {

using namespace fw;
using namespace report;
using namespace payroll;

namespace {
constexpr const char* kSQLChavesGeradas =
    "SELECT CHAVEDEBITOFED FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :E AND CHAVEORIGEM = :O AND "
    "DATALCTOCTR BETWEEN :DI AND :DF ORDER BY CHAVEDEBITOFED";
}  // namespace

std::string RotuloUnidadeDebito(int codigo, const std::string& nome, const std::string& apelido) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", codigo);
  return std::string(buf) + " - " + nome + " - " + apelido;
}

std::vector<TnUnidadeDebito> LerUnidadesDebito(TnDMConexao& conexao, const std::string& sql) {
  std::vector<TnUnidadeDebito> unidades;
  auto cur = conexao.Abrir(sql);
  const bool temForma = cur->FindField("FORMAGERACAODARF") != nullptr;
  for (cur->First(); !cur->Eof(); cur->Next()) {
    TnUnidadeDebito u;
    u.empresa = cur->FieldByName("CODIGOEMPRESA").ComoInteger();
    u.estab = cur->FieldByName("CODIGOESTAB").ComoInteger();
    u.rotulo = RotuloUnidadeDebito(u.empresa, cur->FieldByName("NOMEESTAB").ComoString(),
                                   cur->FieldByName("APELIDOESTAB").ComoString());
    if (temForma && !cur->FieldByName("FORMAGERACAODARF").Valor().EhNulo())
      u.formaGeracaoDarf = cur->FieldByName("FORMAGERACAODARF").ComoInteger();
    unidades.push_back(std::move(u));
  }
  return unidades;
}

void AnexarChavesDebitoFed(TnDMConexao& conexao, int empresa, const std::string& chaveOrigem, TnData inicio, TnData fim,
                           std::string& chaves) {
  auto cur = conexao.Abrir(kSQLChavesGeradas, {{"E", empresa}, {"O", chaveOrigem}, {"DI", inicio}, {"DF", fim}});
  for (cur->First(); !cur->Eof(); cur->Next())
    chaves += (chaves.empty() ? "" : ";") + cur->FieldByName("CHAVEDEBITOFED").ComoString();
}

void MarcarFalhaUnidade(TnControleMensagem& arvore, TnNoMensagem* no, const std::string& texto, TnNoMensagem* titulo) {
  arvore.MsgTree(TnTipoMensagem::Erro, texto, no);
  arvore.SetarIconErro(no);
  if (titulo) arvore.SetarIconErro(titulo);
}

void AdicionarGrupoEEmpresas(TnpqPowerParam& painel, const char* grupo, const char* empresas, int posicao) {
  painel.AddItem(grupo, "Grupo Processamento", {TnTipoCampo::Integer}, TnControleParam::Edit)
      .SetHint("Código do Grupo de Processamento")
      .SetPosicao(posicao);
  painel.AddItem(empresas, "Empresas", {TnTipoCampo::String, 250}, TnControleParam::MultiSelecao)
      .SetHint("Códigos das Empresas")
      .SetPosicao(posicao + 1);
}

void ValidarNaTransacao(TnDMConexao& conexao, const std::function<void()>& checagens) {
  conexao.StartTransaction(1);
  try {
    checagens();
  } catch (...) {
    conexao.Commit(1);
    throw;
  }
  conexao.Commit(1);
}

std::string ChecarUnidadeDebito(TnDMConexao& conexao, int empresa, TnData inicio, TnData fim,
                                const std::function<void()>& checagemGerador) {
  conexao.StartTransaction(1);
  try {
    TnDMControleUsuario::ValidarAcaoUsuarioRuv(conexao, empresa, 0, inicio, fim);
    checagemGerador();
  } catch (const std::exception& e) {
    conexao.RollBack(1);
    return e.what();
  }
  conexao.Commit(1);
  return {};
}

bool ExecutarFatia(TnDMPowerParam& gerador, TnData inicio, TnData fim,
                   const std::function<void(const std::string&)>& falhar) {
  gerador.SetControlValues(kParamDataInicial, inicio.ParaTextoBR());
  gerador.SetControlValues(kParamDataFinal, fim.ParaTextoBR());
  try {
    gerador.Executar();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    falhar(e.what());
    return false;
  }
  return true;
}

}  // namespace corvane
