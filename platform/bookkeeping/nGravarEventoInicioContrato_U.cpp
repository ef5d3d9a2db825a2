#include "nGravarEventoInicioContrato_U.h"

#include <string>

#include "nChavesTransacao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

void GravarInclusaoContrato(TnContextoHost& contexto, const TnOperacaoESocial& origem, int codigoFuncContr,
                            std::string_view evento) {
  TnOperacaoESocial inicio = origem;
  inicio.tabela = "FUNCCONTRATO";
  inicio.evento = std::string(evento);
  inicio.tipoOperacao = kOperacaoInclusao;
  inicio.chave = {{"CODIGOFUNCCONTR", TnValor(codigoFuncContr)}};
  inicio.campos = {{"CODIGOEMPRESA", TnValor(origem.codigoEmpresa)}, {"CODIGOFUNCCONTR", TnValor(codigoFuncContr)}};
  CamadaESocial(contexto).GravarOperacao(contexto.Conexao(), inicio);
}

}  // namespace

void GravarEventoInicioSeFaltar(TnContextoHost& contexto, const TnOperacaoESocial& origem, int codigoFuncContr,
                                std::string_view evento) {
  if (codigoFuncContr < 1 ||
      TemTransacaoDoContrato(contexto.Conexao(), origem.codigoEmpresa, evento, codigoFuncContr))
    return;
  GravarInclusaoContrato(contexto, origem, codigoFuncContr, evento);
}

bool TnRuveSocialGravarEventoS2200::JaExisteTransacaoS2200Gerada(int codigoEmpresa, int codigoFuncContr) {
  return TemTransacaoDoContrato(TnContextoHost::Atual().Conexao(), codigoEmpresa, kEventoAdmissao, codigoFuncContr);
}

void TnRuveSocialGravarEventoS2200::GravarEventoS2200(TnContextoHost& contexto, const TnOperacaoESocial& origem,
                                                      int codigoFuncContr) {
  GravarInclusaoContrato(contexto, origem, codigoFuncContr, kEventoAdmissao);
}

bool TnRuveSocialGravarEventoS2300::JaExisteTransacaoS2300Gerada(int codigoEmpresa, int codigoFuncContr) {
  return TemTransacaoDoContrato(TnContextoHost::Atual().Conexao(), codigoEmpresa, kEventoInicioTSV, codigoFuncContr);
}

void TnRuveSocialGravarEventoS2300::GravarEventoS2300(TnContextoHost& contexto, const TnOperacaoESocial& origem,
                                                      int codigoFuncContr) {
  GravarInclusaoContrato(contexto, origem, codigoFuncContr, kEventoInicioTSV);
}

}  // namespace bookkeeping
