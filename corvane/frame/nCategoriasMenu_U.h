#pragma once
// The menu categories of Corvane's classes: every class's facts name one of
// these, never a path of their own. The guard test checks that every action
// of the library's classes sits in a category of this list.
#include <span>

#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane::menu {

using namespace fw;

inline constexpr TnCategoriaMenu kConsultas{"01 Cadastros\\00 Consultas"};
inline constexpr TnCategoriaMenu kConsultaValores{"01 Cadastros\\00 Consultas\\020 Valores"};
inline constexpr TnCategoriaMenu kConsultaSequencia{"01 Cadastros\\00 Consultas\\120 Processos"};
inline constexpr TnCategoriaMenu kConsultaSalariosEstrutura{
    "01 Cadastros\\00 Consultas\\02 Funcionários\\020 Salários\\010 Estrutura"};
inline constexpr TnCategoriaMenu kConsultaHistoricoSalarioEstrutura{
    "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos\\155 Salário\\010 Estrutura"};
inline constexpr TnCategoriaMenu kCargos{"01 Cadastros\\015 Cargos"};
inline constexpr TnCategoriaMenu kEventos{"01 Cadastros\\030 Eventos"};
inline constexpr TnCategoriaMenu kConsultaEventos{"01 Cadastros\\00 Consultas\\030 Eventos"};
inline constexpr TnCategoriaMenu kHorarios{"01 Cadastros\\050 Horários"};
inline constexpr TnCategoriaMenu kConsultaHorarios{"01 Cadastros\\00 Consultas\\050 Horários"};
inline constexpr TnCategoriaMenu kCadastros{"01 Cadastros"};
inline constexpr TnCategoriaMenu kSindicatos{"01 Cadastros\\040 Sindicatos"};
inline constexpr TnCategoriaMenu kConsultaSindicatos{"01 Cadastros\\00 Consultas\\040 Sindicatos"};
inline constexpr TnCategoriaMenu kAreaCadastroDissidio{"00 Áreas de Trabalho\\01 Cadastro do Dissídio"};
inline constexpr TnCategoriaMenu kAreaDissidioCadastro{"00 Áreas de Trabalho\\01 Dissídio\\01 Cadastro do Dissídio"};
inline constexpr TnCategoriaMenu kValores{"01 Cadastros\\020 Valores"};
inline constexpr TnCategoriaMenu kValoresINSS{"01 Cadastros\\020 Valores\\010 INSS"};
inline constexpr TnCategoriaMenu kCalculo{"01 Cadastros\\070 Cálculo"};
inline constexpr TnCategoriaMenu kConsultaImpostos{"01 Cadastros\\080 Impostos\\000 Consulta"};
inline constexpr TnCategoriaMenu kProfessores{"01 Cadastros\\110 Professores"};
inline constexpr TnCategoriaMenu kConsultaProfessores{"01 Cadastros\\00 Consultas\\110 Professores"};
inline constexpr TnCategoriaMenu kEspecificosEmpresa{"01 Cadastros\\130 Específicos Empresa"};
inline constexpr TnCategoriaMenu kFuncionariosCadastros{"02 Funcionários\\010 Cadastros"};
inline constexpr TnCategoriaMenu kConsultaFuncionariosCadastros{"01 Cadastros\\00 Consultas\\02 Funcionários\\010 Cadastros"};
inline constexpr TnCategoriaMenu kAfastamentos{"02 Funcionários\\040 Afastamentos"};
inline constexpr TnCategoriaMenu kConsultaAfastamentos{"01 Cadastros\\00 Consultas\\02 Funcionários\\040 Afastamentos"};
inline constexpr TnCategoriaMenu kSalariosEstrutura{"02 Funcionários\\020 Salários\\010 Estrutura"};
inline constexpr TnCategoriaMenu kHistoricoSalarioEstrutura{"02 Funcionários\\030 Históricos\\160 Salário\\010 Estrutura"};
inline constexpr TnCategoriaMenu kHistoricoSalarioEstruturaSalarial{
    "02 Funcionários\\030 Históricos\\160 Salário\\020 Estrutura\\"};
// The contract histories, their lookups and the salary branch.
inline constexpr TnCategoriaMenu kHistoricos{"02 Funcionários\\030 Históricos"};
inline constexpr TnCategoriaMenu kHistoricoSalario{"02 Funcionários\\030 Históricos\\160 Salário\\"};
inline constexpr TnCategoriaMenu kConsultaHistoricos{"01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos"};
inline constexpr TnCategoriaMenu kHistoricoSindicato{"02 Funcionários\\030 Históricos\\230 Sindicato"};
inline constexpr TnCategoriaMenu kHistoricoSeguro{"02 Funcionários\\030 Históricos\\170 Seguro"};
inline constexpr TnCategoriaMenu kHistoricoSeguroProporcional{
    "02 Funcionários\\030 Históricos\\200 Seguro Proporcional"};
inline constexpr TnCategoriaMenu kHistoricoValeTransporte{"02 Funcionários\\030 Históricos\\240 Vale Transporte"};
inline constexpr TnCategoriaMenu kHistoricoLocalContabil{"02 Funcionários\\030 Históricos\\065 Local Contábil"};
inline constexpr TnCategoriaMenu kHistoricoFaixaRemuneracao{"02 Funcionários\\030 Históricos\\165 Faixa de Remuneração"};
inline constexpr TnCategoriaMenu kConsultaHistoricoSalario{"01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos\\160 Salário\\"};
inline constexpr TnCategoriaMenu kHistoricoProcessosJudiciais{"02 Funcionários\\030 Históricos\\260 Processos Judiciais"};
inline constexpr TnCategoriaMenu kFuncionariosProfessores{"02 Funcionários\\090 Professores"};
inline constexpr TnCategoriaMenu kConsultaFuncionariosProfessores{"01 Cadastros\\00 Consultas\\02 Funcionários\\090 Professores"};
inline constexpr TnCategoriaMenu kCalculoFolha{"04 Cálculo"};
inline constexpr TnCategoriaMenu kRateios{"04 Cálculo\\050 Rateios"};
inline constexpr TnCategoriaMenu kCorrecao{"08 Utilitários\\100 Correção"};
inline constexpr TnCategoriaMenu kUtilitariosCorrecao{"05 Utilitários\\140 Correção"};
inline constexpr TnCategoriaMenu kSequencia{"120 Processos"};
inline constexpr TnCategoriaMenu kConfiguracoes{"Configurações"};
// Regional minimum wages, INSS classes, fixed-term facts and value ranges.
inline constexpr TnCategoriaMenu kOutros{"01 Cadastros\\060 Outros"};
inline constexpr TnCategoriaMenu kConsultaOutros{"01 Cadastros\\00 Consultas\\060 Outros"};
inline constexpr TnCategoriaMenu kSindicatosDetalhes{"01 Cadastros\\035 Sindicatos"};
inline constexpr TnCategoriaMenu kConsultaSindicatosDetalhes{"01 Cadastros\\00 Consultas\\035 Sindicatos"};
// Banks, third parties, dismissal causes, insurance, groups and the small registries.
inline constexpr TnCategoriaMenu kGerais{"01 Cadastros\\010 Gerais"};
inline constexpr TnCategoriaMenu kCadastroTerceiros{"01 Cadastros\\150 Terceiros"};
inline constexpr TnCategoriaMenu kConsultaCalculo{"01 Cadastros\\00 Consultas\\070 Cálculo"};
inline constexpr TnCategoriaMenu kConsultaTerceiros{"01 Cadastros\\00 Consultas\\03 Terceiros"};
inline constexpr TnCategoriaMenu kConsultaConfiguracoesGerais{"01 Cadastros\\00 Consultas\\10 Configurações"};
inline constexpr TnCategoriaMenu kConsultaValeTransporte{
    "01 Cadastros\\00 Consultas\\02 Funcionários\\070 Vale Transporte"};
inline constexpr TnCategoriaMenu kValeTransporte{"02 Funcionários\\070 Vale Transporte"};
// The generic benefits: configuration, scales, quantities and their lookups.
inline constexpr TnCategoriaMenu kBeneficios{"02 Funcionários\\065 Benefícios"};
inline constexpr TnCategoriaMenu kBeneficiosConsulta{"02 Funcionários\\065 Benefícios\\000 Consulta"};
inline constexpr TnCategoriaMenu kConsultaBeneficios{"01 Cadastros\\00 Consultas\\02 Funcionários\\065 Benefícios"};
inline constexpr TnCategoriaMenu kHistoricoBeneficios{"02 Funcionários\\030 Históricos\\25 Benefícios"};
// The health-plan operators' price tables and their lookups.
inline constexpr TnCategoriaMenu kPlanoSaude{"02 Funcionários\\063 Plano de Saúde"};
inline constexpr TnCategoriaMenu kConsultaPlanoSaude{"01 Cadastros\\00 Consultas\\02 Funcionários\\063 Plano de Saúde"};
// The variable medical expenses (the branch of their right too) and their lookup.
inline constexpr TnCategoriaMenu kDespesasMedicasVariaveis{"04 Cálculo\\061 Despesas Médicas Variáveis"};
inline constexpr TnCategoriaMenu kConsultaCalculoFolha{"01 Cadastros\\00 Consultas\\04 Cálculo"};
// The private-pension plans and their configuration per company.
inline constexpr TnCategoriaMenu kPlanoPrevidencia{"01 Cadastros\\075 Plano de Previdência"};
inline constexpr TnCategoriaMenu kConfiguracoesFiliais{"03 Configurações"};
inline constexpr TnCategoriaMenu kTerceiros{"03 Terceiros"};
inline constexpr TnCategoriaMenu kOutrasEmpresas{"03 Terceiros\\01 Outras Empresas"};
inline constexpr TnCategoriaMenu kTerceirosDados{"03 Terceiros\\02 Terceiros"};
inline constexpr TnCategoriaMenu kTerceirosServicos{"03 Terceiros\\03 Servicos"};
inline constexpr TnCategoriaMenu kConfiguracoesGerais{"10 Configurações"};
// The eSocial code tables' lookups and the phase tables.
inline constexpr TnCategoriaMenu kConsultaGerais{"01 Cadastros\\010 Gerais\\000 Consulta"};
inline constexpr TnCategoriaMenu kConsultaCadastros{"01 Cadastros\\000 Consulta"};

// Tax registries: accumulated income, FGTS account, FAP and revenues.
inline constexpr TnCategoriaMenu kDirfAnosAnteriores{"02 Funcionários\\115 DIRF\\020 DIRF Anos Anteriores"};
inline constexpr TnCategoriaMenu kDirf{"02 Funcionários\\110 DIRF"};
inline constexpr TnCategoriaMenu kDirfDetalhes{"02 Funcionários\\110 DIRF\\"};
inline constexpr TnCategoriaMenu kConsultaFuncionarios{"01 Cadastros\\00 Consultas\\02 Funcionários"};
inline constexpr TnCategoriaMenu kFGTS{"06 Impostos\\020 FGTS"};
inline constexpr TnCategoriaMenu kConsultaFGTS{"01 Cadastros\\00 Consultas\\05 Impostos\\020 FGTS"};
inline constexpr TnCategoriaMenu kConsultaImpostosCadastros{"01 Cadastros\\00 Consultas\\080 Impostos"};
inline constexpr TnCategoriaMenu kConfiguracoesGPS{"10 Configurações\\80 GPS"};
inline constexpr TnCategoriaMenu kConsultaUtilitarios{"01 Cadastros\\00 Consultas\\Utilitários"};
// Processes the front ends create by class name: their actions carry a
// right but no menu item.
inline constexpr TnCategoriaMenu kInterno{"00 Interno"};
inline constexpr TnCategoriaMenu kImpostosINSSGPS{"06 Impostos\\010 INSS\\010 GPS"};
inline constexpr TnCategoriaMenu kConsultaImpostosINSSGPS{"01 Cadastros\\00 Consultas\\05 Impostos\\010 INSS\\010 GPS"};
inline constexpr TnCategoriaMenu kCalculoImpostosPensaoOutros{"04 Cálculo\\085 Impostos/Pensão/Outros"};
inline constexpr TnCategoriaMenu kConsultaCalculoImpostosPensaoOutros{
    "01 Cadastros\\00 Consultas\\04 Cálculo\\080 Impostos/Pensão/Outros"};
inline constexpr TnCategoriaMenu kConsultaCalculoImpostosPensaoOutros086{
    "01 Cadastros\\00 Consultas\\04 Cálculo\\086 Impostos/Pensão/Outros"};
inline constexpr TnCategoriaMenu kImpostosFederais{"06 Impostos\\030 Federais"};
inline constexpr TnCategoriaMenu kImpostosINSS{"06 Impostos\\010 INSS"};
inline constexpr TnCategoriaMenu kImpostosSindicais{"06 Impostos\\040 Sindicais"};
inline constexpr TnCategoriaMenu kConsultaImpostosFederais{"01 Cadastros\\00 Consultas\\05 Impostos\\030 Federais"};

// The branches of the payroll rights (nRuvDireitos_U): entries the rights
// administration lists, out of every menu.
inline constexpr TnCategoriaMenu kDireitoLancamentoDebitoCredito{"03 Lançamento Débito/Crédito"};
inline constexpr TnCategoriaMenu kDireitoLancamentoContabil{"03 Lançamento Contábil"};
inline constexpr TnCategoriaMenu kDireitoApuracaoImpostos{"02 Apuração dos Impostos"};
inline constexpr TnCategoriaMenu kDireitoSelecaoPeriodoCalculo{"02 Seleção Período Cálculo"};
inline constexpr TnCategoriaMenu kDireitoRecalculoImpostos{"02 Recálculo Impostos"};
inline constexpr TnCategoriaMenu kDireitoFerias{"02 Funcionários\\050 Férias"};
inline constexpr TnCategoriaMenu kRescisoes{"02 Funcionários\\060 Rescisões"};
inline constexpr TnCategoriaMenu kConsultaRescisoes{"01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões"};
inline constexpr TnCategoriaMenu kConsulta980Cadastro{"01 Cadastros\\00 Consultas\\980 Cadastro"};
// The government files (GRRF).
inline constexpr TnCategoriaMenu kArquivos{"110 Arquivos"};
inline constexpr TnCategoriaMenu kRescisoesColetivas{"02 Funcionários\\060 Rescisões\\010 Coletivas"};
inline constexpr TnCategoriaMenu kConsultaRescisoesColetivas{
    "01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões\\010 Coletivas"};
inline constexpr TnCategoriaMenu kConsultaFerias{"01 Cadastros\\00 Consultas\\02 Funcionários\\050 Férias"};
inline constexpr TnCategoriaMenu kDireitoDespesasMedicasVariaveis{"04 Cálculo\\061 Despesas Médicas Variáveis"};
inline constexpr TnCategoriaMenu kDireitoTrocarMatriculaESocial{
    "Utilitários\\02 Funcionários\\02 Permitir Trocar Matrícula eSocial"};
inline constexpr TnCategoriaMenu kDireitoConfiguracoes{"10 Configurações\\"};
inline constexpr TnCategoriaMenu kDireitoEFDReinf{"03 Impostos\\01 Federais\\09 EFD-Reinf"};

// The eSocial event key tables, and the identifiers of a previous system's demonstratives.
inline constexpr TnCategoriaMenu kESocialConfiguracoes{"10 Configurações\\20 eSocial"};
inline constexpr TnCategoriaMenu kConsultaESocialConfiguracoes{"01 Cadastros\\00 Consultas\\10 Configurações\\20 eSocial"};
// The eSocial return tables.
inline constexpr TnCategoriaMenu kRetornosESocial{"10 Configurações\\20 eSocial\\10 Retornos"};
inline constexpr TnCategoriaMenu kConsultaRetornosESocial{"03 Consultas\\10 Retornos eSocial"};
// Bringing a company's eSocial history from the government portal.
inline constexpr TnCategoriaMenu kPortabilidadeESocial{
    "05 Utilitários\\145 Saneamento e Adequações ao eSocial\\05 Portabilidade"};
inline constexpr TnCategoriaMenu kSaneamentoESocial{"08 Utilitários\\105 Saneamento e Adequações ao eSocial"};
// The payroll's eSocial clean-up processes.
inline constexpr TnCategoriaMenu kSaneamentoESocialFolha{"05 Utilitários\\145 Saneamento e Adequações ao eSocial"};
// Fetching a company's eSocial events back by period, and the work area of the XML import.
inline constexpr TnCategoriaMenu kPortabilidadeImportacaoESocial{
    "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade"};
inline constexpr TnCategoriaMenu kAreaImportacaoXML{"00 Áreas de Trabalho\\07 Importação XML eSocial"};
// The eSocial work area: the tools of both libraries gathered in one screen.
inline constexpr TnCategoriaMenu kAreaTrabalhoESocial{"00 Áreas de Trabalho\\03 eSocial"};
inline constexpr TnCategoriaMenu kUtilitariosIdeDmDev{"08 Utilitários\\11 Ficha Financeira - Edição IdeDmDev"};
inline constexpr TnCategoriaMenu kConsultaUtilitariosIdeDmDev{"08 Utilitários\\000 Consulta"};

// The cadastral qualification and the responsibles of the NIS-internet password.
inline constexpr TnCategoriaMenu kConfiguracoesNIS{"10 Configurações\\85 NIS"};
inline constexpr TnCategoriaMenu kConsultaConfiguracoesNIS{"01 Cadastros\\00 Consultas\\10 Configurações\\85 NIS"};
inline constexpr TnCategoriaMenu kConsultaTesteNisInternet{"01 Cadastros\\00 Consultas\\Configurações\\71 Teste Nis Internet"};
inline constexpr TnCategoriaMenu kConsultasProcessos{"07 Consultas"};
// The fixed entries of the workers and their lookup.
inline constexpr TnCategoriaMenu kEventosFixos{"04 Cálculo\\030 Eventos Fixos"};
inline constexpr TnCategoriaMenu kConsultaEventosFixos{"01 Cadastros\\00 Consultas\\04 Cálculo\\030 Eventos Fixos"};
// The variable entries of a period and their lookup.
inline constexpr TnCategoriaMenu kEventosVariaveis{"04 Cálculo\\040 Eventos Variáveis"};
inline constexpr TnCategoriaMenu kConsultaEventosVariaveis{"01 Cadastros\\00 Consultas\\04 Cálculo\\040 Eventos Variáveis"};
// The read-only lists of the variable entries.
inline constexpr TnCategoriaMenu kConsultasGerais{"06 Consultas"};
// Advances and payroll loans, their types and instalments; the calculated pay
// items of a period and their lookup.
inline constexpr TnCategoriaMenu kVales{"04 Cálculo\\060 Vales"};
inline constexpr TnCategoriaMenu kValesConsulta{"04 Cálculo\\060 Vales\\000 Consulta"};
inline constexpr TnCategoriaMenu kUtilitarios{"08 Utilitários"};
inline constexpr TnCategoriaMenu kConsultaUtilitariosCalculo{"01 Cadastros\\00 Consultas\\08 Utilitários"};
// The per-contract record of a calculation period, typed on the desktop.
inline constexpr TnCategoriaMenu kUtilitariosFolha{"05 Utilitários"};

// The meal voucher: meal types and prices, scales, monthly quantities and
// the contracts' meal-scale history.
inline constexpr TnCategoriaMenu kRefeicoes{"02 Funcionários\\075 Refeições"};
inline constexpr TnCategoriaMenu kRefeicoesConsulta{"02 Funcionários\\075 Refeições\\000 Consulta"};
inline constexpr TnCategoriaMenu kConsultaRefeicoes{"01 Cadastros\\00 Consultas\\02 Funcionários\\075 Refeições"};
inline constexpr TnCategoriaMenu kHistoricoValeRefeicao{"02 Funcionários\\030 Históricos\\250 Vale Refeição"};

// The contract's side registries: CPF changes, reduction agreements, PIX and salary bands.
inline constexpr TnCategoriaMenu kHistoricoMudancaCPF{"02 Funcionários\\030 Históricos\\270 Mudança de CPF"};
inline constexpr TnCategoriaMenu kConsultaHistoricoMudancaCPF{"01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos\\260 MudancaCPF\\010 Estrutura"};
inline constexpr TnCategoriaMenu kHistoricoAcordoReducao{"02 Funcionários\\030 Históricos\\10 Acordo Temporário - Redução/Suspensão (B.E.M)"};
inline constexpr TnCategoriaMenu kConsultaAcordoReducao{"02 Funcionários\\030 Históricos\\10 Acordos Lei 14.020/2020 (B.E.M)"};
inline constexpr TnCategoriaMenu kHistoricosRaiz{"02 Funcionários\\030 Históricos\\"};
inline constexpr TnCategoriaMenu kSalarios{"02 Funcionários\\020 Salários\\020 Salários"};

// The work areas themselves: one entry each, opening the area.
inline constexpr TnCategoriaMenu kAreasTrabalho{"00 Áreas de Trabalho"};

// The 13th-salary and vacation provisions and their apportionment.
inline constexpr TnCategoriaMenu kAreaProvisoes{"00 Áreas de Trabalho\\08 Provisões"};
inline constexpr TnCategoriaMenu kFuncionariosProvisoes{"02 Funcionários\\080 Provisões"};
inline constexpr TnCategoriaMenu kConsultaFuncionariosProvisoes{"01 Cadastros\\00 Consultas\\02 Funcionários\\080 Provisões"};

// The fixed entries as they stood in each calculation period.
inline constexpr TnCategoriaMenu kHistoricoEventosFixos{"05 Utilitários\\110 Histórico Eventos Fixos"};
inline constexpr TnCategoriaMenu kConsultaHistoricoEventoFixo{"02 Funcionários\\030 Históricos\\520 Historico Evento Fixo\\"};
// The history dates of each monthly calculation; lookups of the calculation
// types offered to automated runs.
inline constexpr TnCategoriaMenu kHistoricoCalculoMensal{"02 Funcionários\\030 Históricos\\510 Cálculo Mensal\\"};
inline constexpr TnCategoriaMenu kOutrosConsulta{"01 Cadastros\\060 Outros\\000 Consulta"};
// The lookups of the general registries.
inline constexpr TnCategoriaMenu kConsultaCadastrosGerais{"01 Cadastros\\00 Consultas\\010 Gerais"};

// The lookups of the multiple employment links' details.
inline constexpr TnCategoriaMenu kConsultaCalculoFolhaConsulta{"01 Cadastros\\00 Consultas\\04 Cálculo\\Consulta"};

// The salary-adjustment conference, the IRRF details of the calculations and
// the report of the changed salaries.
inline constexpr TnCategoriaMenu kCadastro{"01 Cadastro"};
inline constexpr TnCategoriaMenu kFuncionariosRaiz{"02 Funcionários\\"};
inline constexpr TnCategoriaMenu kRelatoriosSalarios{"Relatórios\\Funcionários\\Salários"};

// The pay items under judicial processes and the eSocial company settings.
inline constexpr TnCategoriaMenu kESocialConfiguracoesDetalhe{"10 Configurações\\102 eSocial"};
inline constexpr TnCategoriaMenu kConsultaCadastrosEventos{"01 Cadastros\\00 Consultas\\01 Cadastros\\030 Eventos"};
inline constexpr TnCategoriaMenu kConsultaCadastros02{"01 Cadastros\\00 Consultas\\02 Cadastros"};
inline constexpr TnCategoriaMenu kConsultaESocialConfiguracoesDetalhe{
    "01 Cadastros\\00 Consultas\\10 Configurações\\102 eSocial"};
inline constexpr TnCategoriaMenu kCalculoDecimoTerceiroForaDezembro{
    "04 Cálculo\\150 Décimo Terceiro Integral Mês diferente de 12"};
inline constexpr TnCategoriaMenu kConsultaSaneamentoDecimoTerceiroForaDezembro{
    "01 Cadastros\\00 Consultas\\08 Utilitários\\105 Saneamento e Adequações ao eSocial\\10 Décimo Terceiro "
    "Integral Mês diferente de 12"};

inline constexpr TnCategoriaMenu kCatalogo[] = {
    kConsultas, kConsultaValores,   kConsultaSequencia, kConsultaSalariosEstrutura,
    kConsultaHistoricoSalarioEstrutura, kCargos, kEventos, kConsultaEventos,
    kCadastros, kSindicatos, kConsultaSindicatos, kAreaCadastroDissidio, kAreaDissidioCadastro,
    kValores,   kValoresINSS,       kCalculo,                   kConsultaImpostos,
    kEspecificosEmpresa, kFuncionariosCadastros, kSalariosEstrutura, kHistoricoSalarioEstrutura, kHistoricoSalarioEstruturaSalarial,
    kCalculoFolha, kCorrecao, kUtilitariosCorrecao, kSequencia, kConfiguracoes,
    kGerais, kOutros, kCadastroTerceiros, kConsultaCalculo, kConsultaOutros, kConsultaTerceiros,
    kConsultaConfiguracoesGerais, kConsultaValeTransporte, kValeTransporte, kConfiguracoesFiliais, kTerceiros,
    kOutrasEmpresas, kTerceirosDados, kTerceirosServicos, kConfiguracoesGerais,
    kDireitoLancamentoDebitoCredito, kDireitoLancamentoContabil, kDireitoApuracaoImpostos,
    kDireitoSelecaoPeriodoCalculo, kDireitoRecalculoImpostos, kDireitoFerias, kRescisoes, kConsultaRescisoes, kDireitoDespesasMedicasVariaveis,
    kDireitoTrocarMatriculaESocial, kDireitoConfiguracoes, kDireitoEFDReinf,
    kHorarios, kConsultaHorarios, kProfessores, kConsultaProfessores,
    kSindicatosDetalhes, kConsultaSindicatosDetalhes,
    kHistoricos, kHistoricoSalario, kConsultaHistoricos, kHistoricoSindicato, kConsultaFuncionariosCadastros,
    kDirfAnosAnteriores, kDirf, kDirfDetalhes, kConsultaFuncionarios, kFGTS, kConsultaFGTS,
    kConsultaImpostosCadastros, kConfiguracoesGPS, kConsultaUtilitarios,
    kConsultaGerais, kConsultaCadastros,
    kAfastamentos, kConsultaAfastamentos,
    kESocialConfiguracoes, kConsultaESocialConfiguracoes, kUtilitariosIdeDmDev, kConsultaUtilitariosIdeDmDev,
    kImpostosINSSGPS, kConsultaImpostosINSSGPS, kInterno,
    kCalculoImpostosPensaoOutros, kConsultaCalculoImpostosPensaoOutros, kConsultaCalculoImpostosPensaoOutros086,
    kConfiguracoesNIS, kConsultaConfiguracoesNIS, kConsultaTesteNisInternet, kConsultasProcessos,
    kImpostosFederais, kConsultaImpostosFederais,
    kRetornosESocial, kConsultaRetornosESocial,
    kImpostosINSS, kImpostosSindicais,
    kEventosFixos, kConsultaEventosFixos, kEventosVariaveis, kConsultaEventosVariaveis,
    kConsultasGerais,
    kVales, kValesConsulta, kUtilitarios, kConsultaUtilitariosCalculo, kUtilitariosFolha,
    kPortabilidadeESocial, kSaneamentoESocial, kSaneamentoESocialFolha, kPortabilidadeImportacaoESocial, kAreaImportacaoXML,
    kAreaTrabalhoESocial,
    kHistoricoSeguro, kHistoricoSeguroProporcional,
    kHistoricoValeTransporte, kHistoricoLocalContabil, kHistoricoFaixaRemuneracao, kConsultaHistoricoSalario,
    kHistoricoProcessosJudiciais, kFuncionariosProfessores, kConsultaFuncionariosProfessores,
    kHistoricoMudancaCPF, kConsultaHistoricoMudancaCPF, kHistoricoAcordoReducao, kConsultaAcordoReducao, kHistoricosRaiz, kSalarios,
    kAreaProvisoes, kFuncionariosProvisoes, kConsultaFuncionariosProvisoes,
    kRefeicoes, kRefeicoesConsulta, kConsultaRefeicoes, kHistoricoValeRefeicao,
    kBeneficios, kBeneficiosConsulta, kConsultaBeneficios, kHistoricoBeneficios,
    kPlanoPrevidencia,
    kPlanoSaude, kConsultaPlanoSaude, kConsultaCalculoFolha,
    kRateios,
    kHistoricoEventosFixos, kConsultaHistoricoEventoFixo, kConsultaFerias,
    kHistoricoCalculoMensal, kOutrosConsulta,
    kConsultaCadastrosGerais, kAreasTrabalho, kConsultaCalculoFolhaConsulta,
    kCadastro, kFuncionariosRaiz, kRelatoriosSalarios,
    kRescisoesColetivas, kConsultaRescisoesColetivas, kConsulta980Cadastro, kArquivos,
    kESocialConfiguracoesDetalhe, kConsultaCadastrosEventos, kConsultaCadastros02, kConsultaESocialConfiguracoesDetalhe,
    kCalculoDecimoTerceiroForaDezembro, kConsultaSaneamentoDecimoTerceiroForaDezembro};

// Every category a Corvane class may name.
constexpr std::span<const TnCategoriaMenu> CatalogoCategorias() { return kCatalogo; }

}  // namespace corvane::menu
