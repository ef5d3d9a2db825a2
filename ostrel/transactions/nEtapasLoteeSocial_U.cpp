#include "nEtapasLoteeSocial_U.h"

#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nWebServiceeSocial_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

TnResultadoEtapaLote EnviarLoteeSocial(TnContextoHost& contexto, ITnWebServiceeSocial& servico, int codigoEmpresa,
                                       std::int64_t codigoLote, std::optional<TnDataHora> momento) {
  TnDMConexao& conexao = contexto.Conexao();
  LinhaDoLote(conexao, codigoEmpresa, codigoLote);
  const std::string envelope = LerXMLTransacao(conexao, codigoEmpresa, codigoLote);
  if (envelope.empty()) throw EnEtapaLote(QualLote(codigoEmpresa, codigoLote) + " não tem o envelope gravado.");
  const std::string retorno = servico.EnviarLoteEventos(envelope);
  TnControleLoteeSocialAntigo aplicar(conexao, codigoEmpresa);
  if (momento) aplicar.SetMomento(*momento);
  return aplicar.ProcessarRetornoEnvio(codigoLote, retorno);
}

TnResultadoEtapaLote ConsultarLoteeSocial(TnContextoHost& contexto, ITnWebServiceeSocial& servico, int codigoEmpresa,
                                          std::int64_t codigoLote, std::optional<TnDataHora> momento) {
  TnDMConexao& conexao = contexto.Conexao();
  const TnLinhaLote linha = LinhaDoLote(conexao, codigoEmpresa, codigoLote);
  if (linha.protocolo.empty())
    throw EnEtapaLote(QualLote(codigoEmpresa, codigoLote) + " não tem protocolo de envio para consultar.");
  const std::string retorno = servico.ConsultarLoteEventos(MontarConsultaLoteEventos(contexto, linha.protocolo));
  TnControleLoteeSocialAntigo aplicar(conexao, codigoEmpresa);
  if (momento) aplicar.SetMomento(*momento);
  return aplicar.ProcessarRetornoConsulta(codigoLote, retorno, linha.eventoLote);
}

}  // namespace ostrel
