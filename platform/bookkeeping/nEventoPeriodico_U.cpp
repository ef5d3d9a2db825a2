#include "nEventoPeriodico_U.h"

#include "nESocialCfg_U.h"
#include "nESocialUtil_U.h"
#include "nEscritorBase_U.h"

namespace bookkeeping {

using namespace fw;

std::string CPFComMascara(const std::string& cpf) {
  if (cpf.size() != 11) return cpf;
  return cpf.substr(0, 3) + "." + cpf.substr(3, 3) + "." + cpf.substr(6, 3) + "-" + cpf.substr(9, 2);
}

void AdicionarCPF(fw::TnParametros& parametros, const std::string& cpf) {
  parametros.Adicionar("CPF", cpf);
  parametros.Adicionar("CPFMASCARA", CPFComMascara(cpf));
}

TnChavePeriodica LerChavePeriodica(const TnPedidoEvento& p, const char* tabela, bool comIndicador, bool comCPF) {
  TnChavePeriodica c;
  const TnValor compet = ChaveDoPedido(p, "COMPET");
  if (compet.EhNulo()) FalharCampo(p, tabela, "COMPET", "competência não informada na chave do evento");
  c.compet = compet.ComoData().InicioDoMes();
  if (comIndicador) {
    const TnValor indicador = ChaveDoPedido(p, "INDAPURACAO");
    c.indApuracao = indicador.EhNulo() ? kIndApuracaoMensal : static_cast<int>(indicador.ComoInt64());
    if (c.indApuracao != kIndApuracaoMensal && c.indApuracao != kIndApuracaoAnual)
      FalharCampo(p, tabela, "INDAPURACAO", "indicativo de apuração diferente de 1 e 2");
  }
  if (comCPF) {
    const TnValor cpf = ChaveDoPedido(p, "CPFFUNC");
    c.cpf = cpf.EhNulo() ? std::string() : SoDigitos(cpf.ComoString());
    if (c.cpf.size() != 11) FalharCampo(p, tabela, "CPFFUNC", "CPF do trabalhador não informado ou inválido");
  }
  return c;
}

TnDocumentoXMLEvento::TnNo IniciarEventoPeriodico(TnDocumentoXMLEvento& doc, std::string_view elemento,
                                                  const TnPedidoEvento& p, const TnEmpregador& empregador,
                                                  const TnCFGEmpresa& cfg, const TnChavePeriodica& chave,
                                                  bool comIndicador, bool comRetificacao, TnEventoGerado& gerado) {
  gerado.idEvento = ProximoIdEvento(empregador.tpInsc, empregador.nrInsc);
  auto evento = doc.Raiz().Filho(elemento);
  evento.Atributo("Id", gerado.idEvento);
  auto ide = evento.Filho("ideEvento");
  if (comRetificacao) {
    // Periodic events have no alteration: a first send goes as original,
    // a rectification only with the receipt of the processed event.
    const TnTransacaoEvento t = LerTransacaoEvento(p);
    const bool retifica = t.retificada != 0 && !t.reciboRetificada.empty();
    ide.Texto("indRetif", retifica ? "2" : "1");
    if (retifica) ide.Texto("nrRecibo", t.reciboRetificada);
  }
  if (comIndicador) ide.Texto("indApuracao", std::to_string(chave.indApuracao));
  ide.Texto("perApur", PeriodoApuracao(chave.compet, chave.anual()))
      .Texto("tpAmb", std::to_string(cfg.tipoAmbiente))
      .Texto("procEmi", std::to_string(kProcEmiAplicativo))
      .Texto("verProc", kVersaoProcessoEvento);
  evento.Filho("ideEmpregador").Texto("tpInsc", std::to_string(empregador.tpInsc)).Texto("nrInsc", empregador.nrInsc);
  return evento;
}

}  // namespace bookkeeping
