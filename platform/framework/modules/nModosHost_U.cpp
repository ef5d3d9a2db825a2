#include "nModosHost_U.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "nContextoHost_U.h"

namespace fw {

bool ModulosAtendem(const TnModulos& proprios, const TnModulos& rodando) {
  return std::any_of(proprios.begin(), proprios.end(), [&](int m) { return rodando.count(m) > 0; });
}

namespace {

bool Ligado(const char* variavel) {
  const char* valor = std::getenv(variavel);
  if (!valor) return false;
  std::string texto(valor);
  for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return texto == "1" || texto == "s" || texto == "sim" || texto == "true";
}

}  // namespace

TnOpcoesHost OpcoesHostDoAmbiente() {
  TnOpcoesHost opcoes;
  opcoes.usoInterno = Ligado("TAVIREL_USO_INTERNO");
  opcoes.usarProvisaoFeriasAntiga = Ligado("TAVIREL_PROVISAO_FERIAS_ANTIGA");
  opcoes.habilitarConsultaCustoIndicadoresFolha = Ligado("TAVIREL_CUSTO_INDICADORES_FOLHA");
  opcoes.enviarKiv = Ligado("TAVIREL_ENVIAR_KIV");
  opcoes.usarCalculoPatronaleSocial = Ligado("TAVIREL_CALCULO_PATRONAL_ESOCIAL");
  opcoes.habilitaCTPSDigital = Ligado("TAVIREL_CTPS_DIGITAL");
  opcoes.habilitaPrevidenciaComplementarOcultos = Ligado("TAVIREL_PREVIDENCIA_COMPLEMENTAR_OCULTOS");
  opcoes.habilitaOposicaoSindical = Ligado("TAVIREL_OPOSICAO_SINDICAL");
  opcoes.habilitaTelaFerias = Ligado("TAVIREL_HABILITA_TELA_FERIAS");
  return opcoes;
}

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
