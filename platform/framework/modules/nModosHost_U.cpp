#include "nModosHost_U.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "nContextoHost_U.h"
#include "platform/framework/values/nChaveAmbiente_U.h"

namespace fw {

bool ModulosAtendem(const TnModulos& proprios, const TnModulos& rodando) {
  return std::any_of(proprios.begin(), proprios.end(), [&](int m) { return rodando.count(m) > 0; });
}

TnOpcoesHost OpcoesHostDoAmbiente() {
  TnOpcoesHost opcoes;
  opcoes.usoInterno = ChaveLigadaNoAmbiente("TAVIREL_USO_INTERNO");
  opcoes.usarProvisaoFeriasAntiga = ChaveLigadaNoAmbiente("TAVIREL_PROVISAO_FERIAS_ANTIGA");
  opcoes.contabilizaProvisaoFeriasAntiga = ChaveLigadaNoAmbiente("TAVIREL_CONTABILIZA_PROVISAO_FERIAS_ANTIGA");
  opcoes.habilitarConsultaCustoIndicadoresFolha = ChaveLigadaNoAmbiente("TAVIREL_CUSTO_INDICADORES_FOLHA");
  opcoes.enviarKiv = ChaveLigadaNoAmbiente("TAVIREL_ENVIAR_KIV");
  opcoes.usarCalculoPatronaleSocial = ChaveLigadaNoAmbiente("TAVIREL_CALCULO_PATRONAL_ESOCIAL");
  opcoes.habilitaCTPSDigital = ChaveLigadaNoAmbiente("TAVIREL_CTPS_DIGITAL");
  opcoes.habilitaPrevidenciaComplementarOcultos = ChaveLigadaNoAmbiente("TAVIREL_PREVIDENCIA_COMPLEMENTAR_OCULTOS");
  opcoes.habilitaOposicaoSindical = ChaveLigadaNoAmbiente("TAVIREL_OPOSICAO_SINDICAL");
  opcoes.habilitaTelaFerias = ChaveLigadaNoAmbiente("TAVIREL_HABILITA_TELA_FERIAS");
  opcoes.ehDataFixa = ChaveLigadaNoAmbiente("TAVIREL_DATA_FIXA");
  opcoes.usarDPeSocial = ChaveLigadaNoAmbiente("TAVIREL_USAR_DP_ESOCIAL");
  opcoes.modoDiagnostico = ChaveLigadaNoAmbiente("TAVIREL_MODO_DIAGNOSTICO");
  opcoes.habilitaFGTSRescisorio = ChaveLigadaNoAmbiente("TAVIREL_HABILITA_FGTS_RESCISORIO");
  opcoes.habilitaAreaTrabalhoDomesticas = ChaveLigadaNoAmbiente("TAVIREL_AREA_TRABALHO_DOMESTICAS");
  opcoes.habilitarCompartilharModulo = ChaveLigadaNoAmbiente("TAVIREL_HABILITAR_COMPARTILHAR_MODULO");
  opcoes.usarExportacaoVex = ChaveLigadaNoAmbiente("TAVIREL_EXPORTACAO_VEX");
  opcoes.habilitarCalculoMultCompetencia = ChaveLigadaNoAmbiente("TAVIREL_CALCULO_MULT_COMPETENCIA");
  opcoes.semAvisoDescontinuacao = ChaveLigadaNoAmbiente("TAVIREL_SEM_AVISO_DESCONTINUACAO");
  return opcoes;
}

namespace {
std::string TextoDoAmbiente(const char* variavel) {
  const char* v = std::getenv(variavel);
  return v ? std::string(v) : std::string();
}
}  // namespace

TnConfigTransmissao ConfigTransmissaoDoAmbiente() {
  TnConfigTransmissao c;
  c.naoEnviareSocialProducao = ChaveLigadaNoAmbiente("TAVIREL_NAO_ENVIAR_ESOCIAL_PRODUCAO");
  c.naoEnviarEFDReinfProducao = ChaveLigadaNoAmbiente("TAVIREL_NAO_ENVIAR_REINF_PRODUCAO");
  std::string codigo;
  for (char ch : TextoDoAmbiente("TAVIREL_CLIENTES_SEM_PRODUCAO") + ";") {
    if (ch == ';' || ch == ',') {
      if (!codigo.empty()) c.clientesSemProducao.insert(codigo);
      codigo.clear();
    } else if (ch != ' ' && ch != '\t') {
      codigo += ch;
    }
  }
  c.servidorTarefas = TextoDoAmbiente("TAVIREL_SERVICO_TAREFAS_HOST");
  c.portaTarefas = TextoDoAmbiente("TAVIREL_SERVICO_TAREFAS_PORTA");
  c.chaveTarefas = TextoDoAmbiente("TAVIREL_SERVICO_TAREFAS_CHAVE");
  return c;
}

bool HabilitaEsocialOcultos() {
  if (ModosHostAtual().opcoes.usoInterno) return true;
  return ChaveLigadaNoAmbiente("TAVIREL_ESOCIAL_OCULTOS");
}

bool GetModoDiagnostico() { return ModosHostAtual().opcoes.modoDiagnostico; }
bool GetHabilitarCompartilharModulo() { return ModosHostAtual().opcoes.habilitarCompartilharModulo; }

bool GetUsarProvisaoFeriasAntiga() { return ModosHostAtual().opcoes.usarProvisaoFeriasAntiga; }
bool GetContabilizaProvisaoFeriasAntiga() { return ModosHostAtual().opcoes.contabilizaProvisaoFeriasAntiga; }

bool GetHabilitaFGTSRescisorio() { return ModosHostAtual().opcoes.habilitaFGTSRescisorio; }
bool HabilitaAreaTrabalhoDomesticas() { return ModosHostAtual().opcoes.habilitaAreaTrabalhoDomesticas; }

bool GetUsarExportacaoVex() { return ModosHostAtual().opcoes.usarExportacaoVex; }

bool GetHabilitarCalculoMultCompetencia() { return ModosHostAtual().opcoes.habilitarCalculoMultCompetencia; }

bool GetSemAvisoDescontinuacao() { return ModosHostAtual().opcoes.semAvisoDescontinuacao; }

TnModosHost& ModosHost(TnContextoHost& contexto) { return contexto.Servico<TnModosHost>(); }

TnModosHost ModosHostAtual() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  if (!contexto) return {};
  const TnModosHost* modos = contexto->ServicoSeExiste<TnModosHost>();
  return modos ? *modos : TnModosHost{};
}

bool EhCloud() { return ModosHostAtual().cloud; }
bool EhWeb() { return ModosHostAtual().web; }
bool EhHttp() { return ModosHostAtual().http; }
bool EhHttpExe() { return ModosHostAtual().httpExe; }
bool EhExecutorVorn() { return ModosHostAtual().executorVorn; }
bool EhWebOrHttp() {
  const TnModosHost m = ModosHostAtual();
  return m.web || m.http;
}
bool EhWebOrWebExe() {
  const TnModosHost m = ModosHostAtual();
  return m.web || m.httpExe;
}
bool ModoTeste() { return ModosHostAtual().modoTeste; }
TnModulos ModulosRodando() { return ModosHostAtual().modulos; }

int PegarCodigoUsuario() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  return contexto ? contexto->CodigoUsuario() : 0;
}

std::string PegarNomeUsuario() {
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  return contexto ? contexto->NomeUsuario() : std::string();
}

}  // namespace fw
