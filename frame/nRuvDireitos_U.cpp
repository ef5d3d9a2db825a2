#include "nRuvDireitos_U.h"

#include <stdexcept>

#include "nContextoHost_U.h"
#include "nRegistroClasse_U.h"
#include "nTexto_U.h"

namespace fw {

namespace {

constexpr const char* kDireitoPausarServicos = "DireitoRuvUsuarioPodePararContinuarInstanciaServicoeSocialReinf";
constexpr const char* kForaDoPeriodo = "Usuário pode Lançar fora do Período Definido";
constexpr const char* kApuracao = "02 Apuração dos Impostos";
constexpr const char* kFerias = "02 Funcionários\\050 Férias";
constexpr const char* kPausarServicos = "Usuário pode Pausar e Continuar Serviços eSocial/Reinf";

}  // namespace

const std::vector<TnDireitoRuv>& CatalogoDireitosRuv() {
  static const std::vector<TnDireitoRuv> catalogo = {
      {"DireitoLctoCtr", "03 Lançamento Débito/Crédito", kForaDoPeriodo, kModuloFolha, 0},
      {"DireitoLctoCtb", "03 Lançamento Contábil", kForaDoPeriodo, kModuloFolha, 0},
      {"DireitoApuracaoFiscal", kApuracao, "Usuário pode Fazer Alterações sem Limpar Apuração", kModuloFolha, 0},
      {"DireitoRuvCalcMov", kApuracao, "Usuário pode Calcular e Lançar fora do Período Definido", kModuloFolha, 0},
      {"DireitoRuvCalcVTR", kApuracao, "Usuário pode Calcular VT e Refeições fora do Período Definido", kModuloFolha,
       0},
      {"DireitoRuvProv", kApuracao, "Usuário pode Lançar Provisões fora do Período Definido", kModuloFolha, 0},
      {"DireitoRuvSelecaoPerCalc", "02 Seleção Período Cálculo", "Usuário grava seleção do período de cálculo",
       kModuloFolha, 0},
      {"DireitoRuvRecalRefEvento", "02 Recálculo Impostos", "Usuário pode recalcular Referencia dos Eventos",
       kModuloFolha, 0},
      {"DireitoRuvDiasGozoSuperiorDiasDireito", kFerias,
       "Usuário Pode lançar dias de gozo superior aos dias de direito", kModuloFolha, 0},
      {"DireitoRuvUsuarioIncereFeriasParciaisPeriodoNaoVencido", kFerias,
       "Usuário pode Incluir Férias Parciais com Período Não Vencido", kModuloFolha, 0},
      {"DireitoRuvUsuarioPodeLancarPlanoSaudeAposBaixa", "04 Cálculo\\061 Despesas Médicas Variáveis",
       "Usuário pode lançar Plano de Saúde após a competência da baixa do plano", kModuloFolha, 0},
      {"DireitoRuvUsuarioPodeTrocarMatriculaESocialEProcessadas",
       "Utilitários\\02 Funcionários\\02 Permitir Trocar Matrícula eSocial", "Usuário pode Trocar Matrícula eSocial",
       kModuloFolha, 0},
      {kDireitoPausarServicos, "10 Configurações\\", kPausarServicos, kModuloFolha, 14},
      {kDireitoPausarServicos, "03 Impostos\\01 Federais\\09 EFD-Reinf", kPausarServicos, kModuloFiscal, 49},
  };
  return catalogo;
}

bool EhDireitoRuv(std::string_view nome) {
  for (const TnDireitoRuv& d : CatalogoDireitosRuv())
    if (IguaisSemCaixa(d.nome, nome)) return true;
  return false;
}

namespace {

void AdicionarDireito(TnActionList& lista, const TnDireitoRuv& direito) {
  if (lista.FindAction(direito.nome)) return;
  lista.Adicionar(direito.nome)
      .SetCategoria(direito.categoria)
      .SetCaption(direito.caption)
      .SetControlaDireito(true)
      .SetTag(kTagDireito)
      .SetSemMenu(true)
      .SetCriarMenu(false)
      .SetCriarHTTP(false);
}

}  // namespace

void TnRuvDMDireitoUsuario::GerarPrincAction(TnActionList& lista, const TnExecutarAction&, const TnModulos& rodando) {
  for (const TnDireitoRuv& direito : CatalogoDireitosRuv())
    if (rodando.count(direito.modulo)) AdicionarDireito(lista, direito);
}

bool TemDireitoRuv(std::string_view nome, TnSemServicoDireitos semServico) {
  if (!EhDireitoRuv(nome)) throw std::invalid_argument("Direito não catalogado: " + std::string(nome));
  TnContextoHost* contexto = TnContextoHost::AtualOuNulo();
  const TnVerificadorDireitos* verificador = contexto ? contexto->ServicoSeExiste<TnVerificadorDireitos>() : nullptr;
  if (!verificador || !verificador->pegarDireito) return semServico == TnSemServicoDireitos::Concedido;
  return verificador->pegarDireito(nome) == kDireitoConcedido;
}

}  // namespace fw

namespace nRuvDireitos_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMDireitoUsuario> kMeta("TnRuvDMDireitoUsuario");
}

void Inicializar() { fw::nRegisterClass(kMeta); }
void Finalizar() { fw::nUnRegisterClass(kMeta); }

}  // namespace nRuvDireitos_U
