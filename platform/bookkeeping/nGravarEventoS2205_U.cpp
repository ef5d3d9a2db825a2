#include "nGravarEventoS2205_U.h"

#include <stdexcept>
#include <string>

#include "nCamadaESocial_U.h"
#include "nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kEventoS2205 = "S-2205";
constexpr const char* kOrigemS2205 = "TnRuveSocialGravarEventoS2205";

const char* DescricaoDoMotivo(int motivo) {
  switch (motivo) {
    case kMotivoS2205Inclusao:
    case kMotivoS2205Alteracao: return "Alteração de dados cadastrais do trabalhador";
    case kMotivoS2205DependentePlanoSaude: return kDescricaoS2205DependentePlanoSaude;
  }
  throw std::invalid_argument("GravarEventoS2205: motivo " + std::to_string(motivo) + " desconhecido");
}

// The newest transaction of the contract's S-2205, to tell whether the layer kept one.
std::int64_t UltimaTransacao(TnDMConexao& conexao, int empresa) {
  const TnValor codigo = PegarValorCampo(conexao, "ESOCIALTRANSACAO", "MAX(CODIGOESOCIALTRANSACAO)",
                                         "CODIGOEMPRESA = :E AND EVENTO = :EV", {{"E", empresa}, {"EV", kEventoS2205}});
  return codigo.EhNulo() ? 0 : codigo.ComoInt64();
}

}  // namespace

std::int64_t TnRuveSocialGravarEventoS2205::GravarEventoS2205(int codigoEmpresa, int codigoFuncContr, TnData data,
                                                              int motivo, bool conferirFaseamento) {
  const char* descricao = DescricaoDoMotivo(motivo);
  if (codigoFuncContr < 1) throw std::invalid_argument("GravarEventoS2205: contrato não informado");
  if (data.EhZero()) data = TnData::Hoje();
  if (conferirFaseamento && !EmpresaAtendeFaseamento(codigoEmpresa, data, kTipoEventoNaoPeriodico)) return 0;

  TnContextoHost& contexto = TnContextoHost::Atual();
  TnDMConexao& conexao = contexto.Conexao();
  TnOperacaoESocial operacao;
  operacao.codigoEmpresa = codigoEmpresa;
  operacao.tabela = "FUNCCONTRATO";
  operacao.evento = kEventoS2205;
  operacao.tipoOperacao = kOperacaoInclusao;
  operacao.descricao = descricao;
  operacao.modulo = kOrigemS2205;
  operacao.chave = {{"CODIGOEMPRESA", TnValor(codigoEmpresa)}, {"CODIGOFUNCCONTR", TnValor(codigoFuncContr)}};
  operacao.campos = operacao.chave;
  operacao.campos.push_back({"DATAALTERACAO", TnValor(data)});
  const std::int64_t antes = UltimaTransacao(conexao, codigoEmpresa);
  CamadaESocial(contexto).GravarOperacao(conexao, operacao);
  const std::int64_t depois = UltimaTransacao(conexao, codigoEmpresa);
  if (depois == antes) return 0;
  // The key table keeps the contract only: the transaction keeps the date
  // from which the alteration holds.
  ExecutarSQLDireto(conexao,
                    "UPDATE ESOCIALTRANSACAO SET DATAINICIOVALIDADE = :D WHERE CODIGOEMPRESA = :E AND "
                    "CODIGOESOCIALTRANSACAO = :T",
                    {{"D", data}, {"E", codigoEmpresa}, {"T", depois}});
  return depois;
}

}  // namespace bookkeeping
